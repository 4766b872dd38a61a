#include "cleanup/remove_defs.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "cleanup/rewrite.h"
#include "core/remove_def.h"
#include "platform/text.h"

namespace quilmar {
namespace {

bool TakeOneOf(std::string_view& text, std::initializer_list<std::string_view> words) {
  const auto* found =
      std::ranges::find_if(words, [text](std::string_view word) { return text.starts_with(word); });
  if (found == words.end()) return false;
  text.remove_prefix(found->size());
  return true;
}

/// Friend routines and static properties are not among the headers that this phase knows.
bool IsKnownRoutineHeader(std::string_view line) {
  line = TrimLeft(line);
  TakeOneOf(line, {"Private ", "Public "});
  return TakeOneOf(line, {"Sub ", "Function ", "Static Sub ", "Static Function ", "Property Let ",
                          "Property Get ", "Property Set "});
}

bool GoesAsAWhole(const UnrefDef& definition, std::string_view line) {
  if (definition.Code == Code::Routine) return IsKnownRoutineHeader(line);
  return IsConstant(definition.Code) || definition.Code == Code::Type ||
         definition.Code == Code::Label;
}

bool MayBeVariable(Code code) {
  return code == Code::PublicData || code == Code::PrivateData || code == Code::Type;
}

/// Here a block whose end never comes is passed over, and does not hold up the others.
Rewrite RewriteCompleteOnes(std::string_view bytes, std::vector<Target> targets,
                            const RunTables& run) {
  for (;;) {
    Rewrite rewrite = RewriteSource(bytes, targets, run);
    const auto endless = std::ranges::find_if(rewrite.Verdicts, [](Verdict verdict) {
      return verdict == Verdict::Unfinished || verdict == Verdict::OutOfSequence;
    });
    if (endless == rewrite.Verdicts.end()) return rewrite;
    targets.erase(targets.begin() + (endless - rewrite.Verdicts.begin()));
  }
}

}  // namespace

void RemoveDefs(clsAnsiBuffer& text, std::span<const UnrefDef> definitions, const RunTables& run,
                const WordScanner& words) {
  std::vector<Target> targets;
  for (const UnrefDef& definition : definitions) {
    const std::string_view line = text.Line(definition.Line);
    if (GoesAsAWhole(definition, line)) {
      targets.push_back({definition.Name, definition.Code, definition.Line, std::string(line)});
    }
  }
  const Rewrite rewrite = RewriteCompleteOnes(text.Text(), std::move(targets), run);

  for (const int line : rewrite.DroppedLines) text.SetDeleted(line, true);
  for (const BlankedLabel& label : rewrite.BlankedLabels) {
    text.Replace(text.LineOffset(label.Line), label.Length, "");
  }
  for (const UnrefDef& definition : definitions) {
    if (MayBeVariable(definition.Code)) RemoveDef(text, definition.Name, definition.Line, words);
  }
}

}  // namespace quilmar

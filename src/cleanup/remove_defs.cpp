#include "cleanup/remove_defs.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "cleanup/outline.h"
#include "cleanup/rewrite.h"
#include "core/remove_def.h"
#include "engine/nesting_error.h"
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

/// The lines of statements such as Dim. On its own line, a parameter in the middle of a continued
/// header reads just like a variable, but the routine's callers depend on it.
std::set<int> VariableLines(std::string_view bytes, const RunTables& run) {
  std::set<int> lines;
  try {
    for (const Statement& statement : ReadOutline(bytes, run).Statements) {
      if (statement.Kind != StatementKind::Variable) continue;
      for (int line = statement.Lines.Begin; line < statement.Lines.End; ++line) lines.insert(line);
    }
  } catch (const NestingError&) {
    return {};
  }
  return lines;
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
  const std::set<int> variableLines = VariableLines(text.Text(), run);
  const Rewrite rewrite = RewriteCompleteOnes(text.Text(), std::move(targets), run);

  for (const int line : rewrite.DroppedLines) text.SetDeleted(line, true);
  for (const BlankedLabel& label : rewrite.BlankedLabels) {
    text.Replace(text.LineOffset(label.Line), label.Length, "");
  }
  for (const UnrefDef& definition : definitions) {
    if (MayBeVariable(definition.Code) && variableLines.contains(definition.Line)) {
      RemoveDef(text, definition.Name, definition.Line, words);
    }
  }
}

}  // namespace quilmar

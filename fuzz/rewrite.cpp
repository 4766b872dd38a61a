/// Fuzzes the removal of what a run finds unreferenced: a file may lack only what is reported.

#include "cleanup/rewrite.h"

#include "cleanup/choice.h"
#include "fuzz/source_run.h"
#include "fuzz/target.h"
#include "platform/text.h"

namespace quilmar {
namespace {

// Rebuilds the file that the rewrite should have produced, from its report alone: dropped lines
// are left out, blanked labels become spaces and the rest is copied. Lines are numbered from 0,
// and the binary search needs DroppedLines in ascending order.
std::string LessWhatIsReported(std::string_view bytes, const Rewrite& rewrite) {
  std::string kept;
  for (int number = 0; !bytes.empty(); ++number) {
    const std::string_view before = bytes;
    TakeLine(bytes);
    if (std::ranges::binary_search(rewrite.DroppedLines, number)) continue;
    // What TakeLine consumed, line ending included: of "Foo:\nEnd\n" 9 bytes become 4, so the line
    // is the first 5, "Foo:\n".
    std::string line(before.substr(0, before.size() - bytes.size()));
    for (const BlankedLabel& label : rewrite.BlankedLabels) {
      if (label.Line != number) continue;
      // For "Foo:" the colon is at 3, so the length must be 4. Without a colon, npos + 1 wraps
      // round to 0 and matches no real label.
      Require(line.find(':') + 1 == static_cast<std::size_t>(label.Length),
              "only a label and its colon are blanked");
      line.replace(0, label.Length, label.Length, ' ');
    }
    kept += line;
  }
  return kept;
}

// Turns what the browser lists into removal targets. A target's line is the line in its file, not
// the one in the listing.
std::vector<Target> Unreferenced(const RunTables& tables, const Criteria& criteria) {
  std::vector<Target> targets;
  for (const ListEntry& entry : Screening(tables).ScreenEntries(criteria)) {
    for (const ChosenDefinition& definition : DefinitionsOf(tables, criteria, entry)) {
      targets.push_back({.Name = std::string(tables.MemTable[definition.Element].Name),
                         .Code = CodeOf(criteria.CategoryCode),
                         .Line = tables.Listing.ItemData(definition.Line),
                         .Text = std::string(tables.SourceText(definition.Line))});
    }
  }
  return targets;
}

// Checks the rewritten bytes against the report, then that verdicts and excerpts agree on whether
// anything changed.
void CheckRemoval(std::string_view bytes, std::span<const Target> targets, const RunTables& run) {
  if (targets.empty()) return;
  const Rewrite rewrite = RewriteSource(bytes, targets, run);
  Require(rewrite.Bytes == LessWhatIsReported(bytes, rewrite), "only what is reported is gone");
  Require(rewrite.Verdicts.size() == targets.size(), "every target has a verdict");
  Require(rewrite.Removed.empty() == (rewrite.Bytes == bytes), "a change has its excerpt");
  Require(std::ranges::any_of(rewrite.Verdicts, IsGone) == (rewrite.Bytes != bytes),
          "the file changes when, and only when, a target is said to be gone");
}

void RemoveEachKind(const RunTables& tables, ModuleIndex module) {
  // Read once, so each category's removal starts from the same bytes and not from the result of
  // another.
  const std::string bytes = Slurp(tables.FilePaths[module]);
  for (const Category category : OfferedCategories(tables.Options)) {
    if (!IsRemovable(category)) continue;
    const std::vector<Target> targets =
        Unreferenced(tables, {category, {module}, RefView::UnreferencedDefinitions});
    CheckRemoval(bytes, targets, tables);
    // Also removes the last target alone, so that it must go, or stay, while the others remain in
    // the file.
    if (targets.size() > 1) CheckRemoval(bytes, {&targets.back(), 1}, tables);
  }
}

}  // namespace
}  // namespace quilmar

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static quilmar::Sandbox box;
  if (const auto tables = quilmar::AnalyseInput(box, quilmar::AsText(data, size))) {
    for (int module = 0; module < tables->ModuleCount(); ++module)
      quilmar::RemoveEachKind(*tables, module);
  }
  return 0;
}

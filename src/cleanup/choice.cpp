/*
 * Turns the browser's list entries and grid rows into definitions to remove. Both choices go
 * through DefinitionsOf, and entries for which it finds no rows are reported separately.
 */
#include "cleanup/choice.h"

#include "browser/grid_rows.h"

namespace quilmar {

std::vector<ChosenDefinition> DefinitionsOf(const RunTables& tables, const Criteria& criteria,
                                            const ListEntry& entry) {
  std::vector<ChosenDefinition> chosen;
  for (const GridRow& row : ReferenceRows(tables, criteria, entry)) {
    chosen.push_back({entry.AsElement(), row.Line});
  }
  return chosen;
}

ChosenForRemoval CurrentDefinition(const RunTables& tables, const BrowserSnapshot& browser) {
  if (!browser.CurrentEntry) return {};
  const ListEntry& entry = browser.Entries[*browser.CurrentEntry];
  std::vector<ChosenDefinition> chosen = DefinitionsOf(tables, browser.Criteria, entry);
  if (chosen.empty()) return {.WithoutDefinition = {entry.AsElement()}};
  const std::optional<int> row = browser.Grid.ListIndex();
  if (!row) {
    // With two or more definitions and no current row it is open which one is meant, so none is
    // chosen.
    if (chosen.size() > 1) chosen.clear();
    return {std::move(chosen)};
  }

  // The grid may still show another entry's rows, so the row has to be found among this one's.
  const LineIndex line = browser.Grid.ItemData(*row);
  // If the row belongs to another entry, no line matches and the choice comes out empty.
  std::erase_if(chosen, [line](const ChosenDefinition& other) { return other.Line != line; });
  return {std::move(chosen)};
}

ChosenForRemoval ListedDefinitions(const RunTables& tables, const BrowserSnapshot& browser) {
  ChosenForRemoval choice;
  std::vector<ChosenDefinition>& chosen = choice.Definitions;
  for (const ListEntry& entry : browser.Entries) {
    const std::vector<ChosenDefinition> definitions =
        DefinitionsOf(tables, browser.Criteria, entry);
    if (definitions.empty()) choice.WithoutDefinition.push_back(entry.AsElement());
    for (const ChosenDefinition& definition : definitions) {
      // The first definition found fixes the file. With definitions in files 2, 5 and 2, the first
      // and third are kept and the second is left out.
      if (chosen.empty() || tables.ModuleOf(definition.Line) == tables.ModuleOf(chosen[0].Line)) {
        chosen.push_back(definition);
      }
    }
  }
  return choice;
}

}  // namespace quilmar

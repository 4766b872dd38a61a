/*
 * Lists the items of a file that have unreferenced definitions, and shows the chosen item's lines
 * in the grid. An entry's item data leads back to its place in Items, which sorting would
 * otherwise lose.
 */
#include "browser/clean_files.h"

#include <algorithm>

namespace quilmar {

std::vector<ListEntry> CleanEntries(const CleanFile& file) {
  std::vector<ListEntry> entries;
  for (int index = 0; index < std::ssize(file.Items); ++index) {
    if (!file.Items[index].Lines.empty()) entries.push_back({file.Items[index].Name, index});
  }
  SortEntries(entries);
  return entries;
}

std::vector<GridColumn> CleanColumns() {
  return {{.Header = " ", .Width = 300},
          {.Header = "Item to Remove ", .Width = 4000},
          {.Header = "Routine", .Width = 2000}};
}

void FillCleanGrid(clsFlexGrid& grid, const CleanFile& file, const clsAnsiBuffer& text,
                   const ListEntry& entry) {
  grid.Clear();
  for (const int line : file.Items[entry.ItemData].Lines) {
    std::string statement(text.Line(line));
    // AddItem splits at tabs, so one inside the statement would push the rest into the next
    // column.
    std::ranges::replace(statement, '\t', ' ');
    const int slot = FindSlot(line, file.RoutineStarts);
    grid.AddItem("\t" + statement + "\t" + (slot < 0 ? "" : file.RoutineNames[slot]), line);
  }
}

}  // namespace quilmar

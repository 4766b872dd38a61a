/// What the browser shows of each file during the clean-file phase.
#pragma once

#include <string>
#include <vector>

#include "browser/flex_grid.h"
#include "browser/screening.h"
#include "core/ansi_buffer.h"

namespace quilmar {

/// All lines in here are lines of the file itself, from 0.
struct CleanFile {
  struct Item {
    std::string Name;
    /// Its unreferenced definitions.
    std::vector<int> Lines;
  };

  ModuleIndex Module = 0;
  std::vector<std::string> RoutineNames;
  std::vector<int> RoutineStarts;
  std::vector<Item> Items;
};

/// What "Clean this file" is to work on.
struct CleanRequest {
  ModuleIndex Module = 0;
  /// The places in `CleanFile::Items` of the items that the user has left in the list, ascending.
  std::vector<int> Items;
  /// The file as the source view has loaded it, to be marked and saved.
  clsAnsiBuffer& Text;
};

/// The items that have a definition, sorted; the item data is the place in `file.Items`.
std::vector<ListEntry> CleanEntries(const CleanFile& file);

std::vector<GridColumn> CleanColumns();

/// Gives `grid` one row for each definition of the entry, with its line of `text` and its routine.
void FillCleanGrid(clsFlexGrid& grid, const CleanFile& file, const clsAnsiBuffer& text,
                   const ListEntry& entry);

}  // namespace quilmar

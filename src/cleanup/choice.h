/// Which unreferenced definitions the browser's list and grid stand for.
#pragma once

#include <vector>

#include "browser/snapshot.h"
#include "engine/run_tables.h"

namespace quilmar {

struct ChosenDefinition {
  ElementId Element{};
  LineIndex Line = 0;
};

/// What the list and the grid offer for removal.
struct ChosenForRemoval {
  std::vector<ChosenDefinition> Definitions;
  /// Chosen entries that have no definition of their own in the grid, such as the members of a
  /// user-defined type, which only the type's author can take out.
  std::vector<ElementId> WithoutDefinition;
};

/// The definitions in the entry's grid rows. `criteria` must be an Unreferenced view.
std::vector<ChosenDefinition> DefinitionsOf(const RunTables& tables, const Criteria& criteria,
                                            const ListEntry& entry);

/// The current entry's definition in the current grid row. While no row is current, as after a
/// switch between context and full text, that can only be its one and only definition.
ChosenForRemoval CurrentDefinition(const RunTables& tables, const BrowserSnapshot& browser);

/// Those of all entries, as far as they are in the same file as the first.
ChosenForRemoval ListedDefinitions(const RunTables& tables, const BrowserSnapshot& browser);

}  // namespace quilmar

/// Putting rows into the reference grid, and thinning them out with a typed text.
#pragma once

#include <string_view>
#include <vector>

#include "browser/flex_grid.h"

namespace quilmar {

/// The narrowest that the line column is made, in twips.
inline constexpr int MinColWidth3 = 6000;
inline constexpr int RoutineColWidth = 2400;

/// The four columns at their standard widths, with only the module column merged.
std::vector<GridColumn> ReferenceColumns(const GridOptions& options, int colWidth3 = MinColWidth3);

/// Gives `grid` the entry's rows, which refer to `tables` from then on. While the module column is
/// merged, an element's rows are grouped by module.
void FillGrid(clsFlexGrid& grid, const RunTables& tables, const Criteria& criteria,
              const GridOptions& options, const ListEntry& entry);

void FillCommentLines(clsFlexGrid& grid, const RunTables& tables, const Scope& scope);

/// Keeps the rows from the current one down that match `filterText`, the lowest first. False, with
/// the grid as it was, when there is none.
bool FilterRefs(clsFlexGrid& grid, std::string_view filterText);

}  // namespace quilmar

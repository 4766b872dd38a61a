/*
 * Loads the reference grid and later thins it out. Each fill gives the grid a list of rows and a
 * function that words one cell from a row and a column, so the rows carry line numbers and tags
 * instead of finished text. FilterRefs reads the text of the rows already in the grid, so it can
 * only narrow what a fill has put there.
 */
#include "browser/grid_fill.h"

#include "browser/list_search.h"

namespace quilmar {
namespace {

void GroupByModule(clsFlexGrid& grid, const RunTables& tables) {
  LineRange module;
  for (int index = 0; index < grid.ListCount(); ++index) {
    // Relies on the rows being in listing order: a module's rows are then adjacent, and the first
    // row outside the last range opens the next group.
    if (module.Contains(grid.ItemData(index))) continue;
    module = tables.ModuleLines(tables.ModuleOf(grid.ItemData(index)));
    grid.StartGroup(index);
  }
}

}  // namespace

std::vector<GridColumn> ReferenceColumns(const GridOptions& options, int colWidth3) {
  const std::string unit = options.Compress ? "Routine" : "Module";
  return {{.Header = " ", .Width = 300},
          {.Header = "Module ", .Width = 1700, .Merge = true},
          {.Header = "Routine ", .Width = RoutineColWidth},
          {.Header = "Line Reference/Context in " + unit, .Width = colWidth3}};
}

void FillGrid(clsFlexGrid& grid, const RunTables& tables, const Criteria& criteria,
              const GridOptions& options, const ListEntry& entry) {
  GridOptions shown = options;
  // Keyword rows have no tags, so in the context view their line cells would show a bare number.
  if (criteria.KeywordView()) shown.ContextView = false;
  grid.Fill(ReferenceRows(tables, criteria, entry),
            [&tables, shown](const GridRow& row, int column) {
              return ReferenceCell(tables, shown, row, column);
            });
  if (!criteria.KeywordView() && grid.MergeCol(ModuleColumn)) GroupByModule(grid, tables);
}

void FillCommentLines(clsFlexGrid& grid, const RunTables& tables, const Scope& scope) {
  grid.Fill(CommentRows(tables, scope), [&tables](const GridRow& row, int column) {
    if (column == ModuleColumn) return tables.ClassNames[tables.ModuleOf(row.Line)];
    if (column == RoutineColumn) return tables.RoutineNames[tables.RoutineOf(row.Line)];
    return tables.Listing.Line(row.Line);
  });
}

bool FilterRefs(clsFlexGrid& grid, std::string_view filterText) {
  const Wildcard pattern = SearchPattern(filterText);
  std::vector<int> matches;
  // Without a current row the whole list is searched.
  for (int index = grid.ListCount() - 1; index >= grid.ListIndex().value_or(0); --index) {
    if (pattern.Matches(grid.List(index))) matches.push_back(index);
  }
  if (matches.empty()) return false;
  grid.KeepRows(matches);
  return true;
}

}  // namespace quilmar

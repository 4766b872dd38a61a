/*
 * Builds the table by screening every listed category for its unreferenced definitions and
 * expanding each entry into the grid rows that the browser would show. Rows follow the category
 * order below, then the order of the screening, so two tables can be compared line by line.
 */
#include "bench/unreferenced.h"

#include <sstream>

#include "browser/grid_rows.h"
#include "browser/screening.h"

namespace quilmar {

std::string UnreferencedTable(const RunTables& tables) {
  const Screening screening(tables);
  std::ostringstream table;
  // What removal offers comes first, as the earlier tables held only that.
  for (const Category category :
       {Category::Routines, Category::Constants, Category::ExternalFunctions, Category::Udts,
        Category::Labels, Category::DataElements, Category::Enums, Category::FormControls,
        Category::Objects, Category::ObjectVariables, Category::Parameters}) {
    const Criteria criteria{.CategoryCode = category, .View = RefView::UnreferencedDefinitions};
    for (const ListEntry& entry : screening.ScreenEntries(criteria)) {
      for (const GridRow& row : ReferenceRows(tables, criteria, entry)) {
        table << tables.FilePaths[tables.ModuleOf(row.Line)].string() << '\t'
              << tables.Listing.ItemData(row.Line) + 1 << '\t' << Letter(category) << '\t'
              << entry.Text << '\n';
      }
    }
  }
  return table.str();
}

}  // namespace quilmar

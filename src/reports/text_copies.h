/// Plain copies of the grid and of a routine, for the editor or the clipboard.
#pragma once

#include "browser/commands.h"
#include "core/services.h"
#include "engine/run_tables.h"
#include "reports/grid_report.h"

namespace quilmar {

/// The file gets the table; the clipboard gets every row as it is, with tabs between the cells.
void CopyGrid(const Services& services, const GridReport& report, CopyTarget target);

/// The routine, or the declarations, that `line` belongs to, without line numbers.
void CopyRoutine(const Services& services, const RunTables& tables, LineIndex line,
                 CopyTarget target);

}  // namespace quilmar

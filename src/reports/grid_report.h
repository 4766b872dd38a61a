/// The reference grid as a table of fixed-width text, in the text file or on pages.
#pragma once

#include "browser/snapshot.h"
#include "engine/run_tables.h"
#include "reports/report_output.h"
#include "reports/report_writer.h"

namespace quilmar {

/// The table leaves out collapsed groups and the columns that the scope makes needless, and gives
/// a name once for each run of rows that share it.
struct GridReport {
  const RunTables& Tables;
  const BrowserSnapshot& Browser;
  /// The pixels of a column's width that make one character of the table.
  int CharWidth = 1;
};

/// "Make Text Copy".
void WriteTextCopy(const GridReport& report, ReportOutput& output);

/// "Formatted Listing", as a finished document.
void ReportList(const GridReport& report, ReportWriter& writer);

}  // namespace quilmar

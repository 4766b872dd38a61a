/// The report and copy commands, as the main window offers them.
#pragma once

#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "browser/commands.h"
#include "browser/snapshot.h"
#include "core/services.h"
#include "engine/run_tables.h"
#include "platform/ui/printer.h"
#include "reports/report_job.h"

namespace quilmar {

/// Remembers the printer, and owns the previews, which close with it.
class ReportCommands {
 public:
  /// `owner` is the main window, and `status` writes to its status line.
  ReportCommands(const Services& services, QWidget& owner, StatusLine status);
  ReportCommands(const ReportCommands&) = delete;
  ReportCommands& operator=(const ReportCommands&) = delete;
  ~ReportCommands();

  /// Asks for the settings and makes the report. Events are handled meanwhile, but only behind a
  /// modal window, so the user cannot get at the tables.
  void CreateReport(const RunTables& tables, const BrowserSnapshot& browser);

  /// The grid in the preview, with the stored settings.
  void FormattedListing(const RunTables& tables, const BrowserSnapshot& browser);

  void CopyGrid(const RunTables& tables, const BrowserSnapshot& browser, CopyTarget target);
  void CopyRoutine(const RunTables& tables, const BrowserSnapshot& browser, CopyTarget target);

 private:
  Printer& CurrentPrinter();

  /// Has `write` fill a new document, and opens a preview on it.
  template <typename Write>
  void Preview(const PageStyle& style, Write write);

  const Services& services_;
  QWidget& owner_;
  const StatusLine status_;
  /// Looked up only when it is needed, because a print server can be slow to answer.
  std::optional<Printer> printer_;
  std::vector<QPointer<QWidget>> previews_;
};

}  // namespace quilmar

#include "reports/ui/report_commands.h"

#include <memory>
#include <utility>

#include <QFontMetrics>

#include "core/ui/progress_window.h"
#include "platform/ui/fonts.h"
#include "reports/create_report.h"
#include "reports/grid_report.h"
#include "reports/text_copies.h"
#include "reports/text_report_file.h"
#include "reports/ui/preview_window.h"
#include "reports/ui/settings_dialog.h"

namespace quilmar {
namespace {

/// The grid's columns are measured in the letters of the main window's own font.
GridReport GridReportOf(const RunTables& tables, const BrowserSnapshot& browser) {
  const QFontMetrics metrics(DesignFont("Courier New", 8.25, QFont::Bold));
  return {tables, browser, metrics.horizontalAdvance('A')};
}

}  // namespace

ReportCommands::ReportCommands(const Services& services, QWidget& owner, StatusLine status)
    : services_(services), owner_(owner), status_(std::move(status)) {}

ReportCommands::~ReportCommands() {
  for (const QPointer<QWidget>& preview : previews_) delete preview;
}

template <typename Write>
void ReportCommands::Preview(const PageStyle& style, Write write) {
  auto document = std::make_unique<ReportDocument>();
  if (document->Records().OpenDocFile()) {
    services_.User.Message("Could not allocate temp file");
    return;
  }
  ReportWriter writer(*document, style, CurrentPrinter());
  write(writer);
  if (const std::error_code error = writer.ReportError()) services_.User.Message(error.message());

  auto* preview = new frmZO(services_, std::move(document), CurrentPrinter(), &owner_);
  std::erase(previews_, nullptr);
  previews_.emplace_back(preview);
  preview->show();
  preview->activateWindow();
}

void ReportCommands::CreateReport(const RunTables& tables, const BrowserSnapshot& browser) {
  const Scope& scope = browser.Criteria.Scope;
  ZO_TEST dialog(services_.Ini, scope, CurrentPrinter(), &owner_);
  if (dialog.exec() != QDialog::Accepted) return;
  if (const LineRange lines = scope.Lines(tables); lines.End <= lines.Begin) return;

  const ReportSettings& settings = dialog.Chosen();
  if (settings.TextOutput) {
    TextReportFile file(services_);
    {
      frmPercent progress(&owner_);
      QuickReport({tables, browser, settings, progress, status_}, file);
    }
    file.Finish();
  } else {
    Preview(settings.Style, [&](ReportWriter& writer) {
      frmPercent progress(&owner_);
      PagedReport({tables, browser, settings, progress, status_}, writer);
    });
  }
}

void ReportCommands::FormattedListing(const RunTables& tables, const BrowserSnapshot& browser) {
  if (browser.Grid.ListCount() == 0) return;
  const ReportSettings settings = LoadReportSettings(services_.Ini);
  SaveReportChoices(services_.Ini, settings, browser.Criteria.Scope);
  SaveDialogState(services_.Ini, settings);
  Preview(settings.Style,
          [&](ReportWriter& writer) { ReportList(GridReportOf(tables, browser), writer); });
}

void ReportCommands::CopyGrid(const RunTables& tables, const BrowserSnapshot& browser,
                              CopyTarget target) {
  quilmar::CopyGrid(services_, GridReportOf(tables, browser), target);
}

void ReportCommands::CopyRoutine(const RunTables& tables, const BrowserSnapshot& browser,
                                 CopyTarget target) {
  if (!browser.SourceLine) return;
  quilmar::CopyRoutine(services_, tables, *browser.SourceLine, target);
}

Printer& ReportCommands::CurrentPrinter() {
  if (!printer_) printer_ = Printer::Default();
  return *printer_;
}

}  // namespace quilmar

/*
 * Checks that a report in progress can be neither doubled nor cut short by closing the window.
 * Both attempts are made from inside the progress dialog, while the first report is still running.
 */
#include <QAction>
#include <QDialog>

#include "app/ui/window_fixture.h"
#include "browser/ui/results_browser.h"
#include "reports/ui/clicks.h"
#include "support/next_dialog.h"

namespace quilmar {
namespace {

using testing::HasSubstr;

using Reports = WindowTest;

TEST_F(Reports, SecondReportIsRefusedAndExitWaitsForTheFirst) {
  StartAtSwitchesPage();
  Click("cmdNext");
  QAction& createReport = *window_->findChild<ResultsBrowser*>()->CreateReportAction();

  std::string interrupted;
  // The handlers are set up before the report is triggered, because trigger does not return until
  // the dialogs are done. The inner one is registered before O.K. starts the report, so that it
  // meets the progress dialog.
  OnNextDialog<QDialog>([&](QDialog& settings) {
    quilmar::Click(settings, "Output to &text file");
    quilmar::Click(settings, "&O.K.");
    OnNextDialog<QDialog>([&](QDialog& progress) {
      interrupted = progress.objectName().toStdString();
      createReport.trigger();
      window_->close();
      progress.hide();  // Left open, it would be cancelled.
    });
  });
  createReport.trigger();

  EXPECT_EQ(interrupted, "frmPercent");
  // One file was opened, so the second request made no report. The plain title shows that the
  // close was carried out after the first had finished, by leaving the browser.
  ASSERT_EQ(Shell.Edited.size(), 1U);
  EXPECT_THAT(Slurp(Shell.Edited[0]), HasSubstr("(TILL.FRM:"));
  EXPECT_EQ(window_->windowTitle().toStdString(), "Quilmar");
}

}  // namespace
}  // namespace quilmar

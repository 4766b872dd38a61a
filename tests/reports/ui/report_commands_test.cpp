/*
 * Runs the report commands on the analysed example project and looks at what they leave behind:
 * preview windows, record files, editor calls and messages. The fixture points TMPDIR at a folder
 * of its own, so that the record files can be counted there. A report needs its dialog answered,
 * which is arranged before the command that opens it.
 */
#include "reports/ui/report_commands.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <gmock/gmock.h>

#include "browser/browsed_run.h"
#include "platform/files.h"
#include "reports/ui/clicks.h"
#include "reports/ui/preview_window.h"
#include "support/next_dialog.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Finds previews among all the program's windows. Their order is not fixed, so callers compare
// without regard to it.
std::vector<frmZO*> PreviewWindows() {
  std::vector<frmZO*> previews;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* preview = dynamic_cast<frmZO*>(window)) previews.push_back(preview);
  }
  return previews;
}

/// The position that each open preview shows.
std::vector<std::string> Previews() {
  std::vector<std::string> positions;
  for (const frmZO* preview : PreviewWindows()) {
    positions.push_back(preview->findChild<QLabel*>("LP")->text().toStdString());
  }
  return positions;
}

class Commands : public testing::Test, protected BrowsedRun {
 protected:
  Commands() {
    qputenv("TMPDIR", temporary.Root().c_str());
    AnalyseProject(ExampleProject());
    Show({});
    Choose("Books");
  }

  // The folder was made in the earlier temporary directory, so its parent is the value to put
  // back. This runs before the members, and with them the folder, are destroyed.
  ~Commands() override { qputenv("TMPDIR", temporary.Root().parent_path().c_str()); }

  void CreateReport(const std::vector<const char*>& clicks) {
    // Capturing by reference works because the dialog opens and closes within the CreateReport
    // call below.
    OnNextDialog<QDialog>([&](QDialog& dialog) {
      for (const char* caption : clicks) Click(dialog, caption);
    });
    commands->CreateReport(*Tables, Browser);
  }

  TempFolder temporary;
  QWidget owner;
  // Declared last so that its previews go before the owner window they belong to.
  std::optional<ReportCommands> commands{std::in_place, All, owner, [](const std::string&) {}};
};

TEST_F(Commands, EachPreviewKeepsItsOwnDocumentUntilTheProgramEnds) {
  CreateReport({"&Source Program listing", "&O.K."});
  commands->FormattedListing(*Tables, Browser);
  // The previews must go on showing their pages after the tables they were made from are gone.
  Tables.reset();
  EXPECT_THAT(Previews(), UnorderedElementsAre("Page 1 of 4", "Page 1 of 1"));
  EXPECT_THAT(ListFiles(temporary.Root(), "FG_*"), SizeIs(2));

  commands.reset();
  EXPECT_THAT(Previews(), IsEmpty());
  EXPECT_THAT(ListFiles(temporary.Root(), "FG_*"), IsEmpty());
}

TEST_F(Commands, APreviewStaysInFrontOfTheProgramButNotOfOthers) {
  commands->FormattedListing(*Tables, Browser);
  ASSERT_THAT(PreviewWindows(), SizeIs(1));
  const frmZO* preview = PreviewWindows().front();
  EXPECT_EQ(preview->parentWidget(), &owner);
  // The only kind of window that the window manager keeps in front of the one it belongs to.
  EXPECT_EQ(preview->windowType(), Qt::Dialog);
  EXPECT_FALSE(preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // The action leaves the dialog open, so the helper closes it and no report is made.
  OnNextDialog<QDialog>([](QDialog& dialog) {
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  });
  commands->CreateReport(*Tables, Browser);
}

TEST_F(Commands, CancelMakesNothingAndATextReportNoPreview) {
  CreateReport({"Output to &text file", "Cancel"});
  EXPECT_THAT(Shell.Edited, IsEmpty());
  CreateReport({"Output to &text file", "&O.K."});
  EXPECT_THAT(Shell.Edited, SizeIs(1));
  EXPECT_THAT(Previews(), IsEmpty());
}

TEST_F(Commands, NoPreviewWithoutARecordFile) {
  // Record files are created where TMPDIR points, and a folder that does not exist makes that
  // fail.
  qputenv("TMPDIR", (temporary / "missing").c_str());
  commands->FormattedListing(*Tables, Browser);
  EXPECT_THAT(User.Messages, ElementsAre("Could not allocate temp file"));
  EXPECT_THAT(Previews(), IsEmpty());
}

}  // namespace
}  // namespace quilmar

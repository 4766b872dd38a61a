/*
 * Drives the clean-up commands through the browser's own widgets, with the browser's signals
 * connected to SourceCleanup, and checks the file on disk and the list shown afterwards. One test
 * removes a single routine from the pop-up menu, the other cleans a whole file.
 */
#include "cleanup/ui/source_cleanup.h"

#include <optional>
#include <string>

#include <QApplication>
#include <QMenu>

#include "browser/ui/browser_fixture.h"
#include "core/backup.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

const std::string Live = "Sub Main()\r\n Main\r\nEnd Sub\r\n";
const std::string First = "Sub First()\r\nEnd Sub\r\n";
const std::string Second = "Sub Second1()\r\nEnd Sub\r\n";

class Cleaning : public BrowserTest {
 protected:
  void SetUp() override {
    // Main and Caller are referenced, which leaves First and Second1 in a.bas and Idle and Other
    // in b.bas.
    Analyse({{"a.bas", First + Second + "Sub Caller()\r\n Main\r\nEnd Sub\r\n" + Live},
             {"b.bas", "Const Idle = 1\r\nSub Other()\r\n Caller\r\nEnd Sub\r\n"}});
    // Start has to come before the clean-up, which is built on the running browser.
    Start();
    cleanup_.emplace(*Tables, *browser_, All);
    QObject::connect(browser_.get(), &ResultsBrowser::RemoveFromFileRequested,
                     [this] { cleanup_->RemoveFromFile(); });
    QObject::connect(browser_.get(), &ResultsBrowser::CleanFileRequested,
                     [this](const CleanRequest& request) { cleanup_->CleanThisFile(request); });
    before_ = Slurp(file_);
  }

  const Path file_ = Work / "a.bas";
  std::string before_;
  std::optional<SourceCleanup> cleanup_;
};

TEST_F(Cleaning, ThePopUpMenuRemovesTheGridsRoutineWhereverTheSourceViewIs) {
  Pick("Combo1", "Routines");
  Click("Check2");
  ASSERT_THAT(Entries(), ElementsAre("First", "Other", "Second1"));
  ClickCell(List(), 2);
  // The source view moves to the top, where First is, while the grid stays on Second1. The grid
  // has to decide.
  Source().SetListIndex(0);

  User.Answers = {true, true};
  // The menu does not block, so the signal returns with it open and the key can be sent to it.
  emit List().customContextMenuRequested({4, 4});
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);

  EXPECT_EQ(Slurp(file_), First + before_.substr(First.size() + Second.size()));
  EXPECT_EQ(Slurp(BackupName(file_)), before_);
  ASSERT_EQ(Shell.Trash.size(), 1U);
  EXPECT_EQ(Shell.Trash[0].Bytes, before_);
  EXPECT_THAT(Shell.Clipboard, EndsWith(" Deleted from " + file_.string() + "\r\n" + Second));
  EXPECT_THAT(Entries(), ElementsAre("First", "Other"));
}

TEST_F(Cleaning, TheCleanFilePhaseSparesWhatWasTakenOutAndGoesOnToTheNextFile) {
  cleanup_->GotoPhase3();
  ASSERT_THAT(Entries(), ElementsAre("First", "Second1"));
  ClickCell(List(), 1);
  // This takes Second1 off the list, not out of the file, so cleaning removes First alone.
  Trigger("mnuRemove");
  User.Answers = {true, true, true};
  Click("cmdClean");

  EXPECT_EQ(Slurp(file_), before_.substr(First.size()));
  EXPECT_THAT(Entries(), ElementsAre("Idle", "Other"));
  EXPECT_THAT(User.Messages, IsEmpty());
}

}  // namespace
}  // namespace quilmar

/*
 * Follows whole runs of the analysis through the main window: from the wizard pages through
 * reading the sources to the browser, and back or out again. It covers the normal way, cancelling,
 * leaving, and sources that are missing or malformed. A run happens inside the click on cmdNext,
 * which returns when the run is over, so anything done meanwhile comes from a timer that fires
 * when the run looks for events. Results are judged by the names listed in the browser, with
 * Public variables in the sources as markers for what was read.
 */
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/language_entries.h"
#include "app/ui/window_fixture.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Runs : public WindowTest {
 protected:
  /// Presses Go on a project long enough to be interrupted, and does `action` in the middle of it.
  /// The run looks for events every few milliseconds, so it has to take a good many of those.
  void GoAnd(const std::function<void()>& action) {
    // "early" and "late" frame the filler lines, so the list tells whether the module was read to
    // its end.
    std::string source = "Attribute VB_Name = \"Main\"\nPublic early\n";
    // Long enough that the run looks for events many times after the fifth, however fast it reads.
    for (int line = 0; line < 300000; ++line) source += "Public filler\n";
    Work.Write("Main.bas", source + "Public late\n");
    StartAtSwitchesPage();
    // With an interval of 0 the timer fires each time events are processed. It and the counter may
    // be locals, since the click below does not return before the run has ended.
    QTimer atEachPause;
    int pauses = 0;
    QObject::connect(&atEachPause, &QTimer::timeout, [&] {
      if (++pauses < 5) return;
      // Stopped first, because the action sends clicks and keys that process events and would
      // otherwise start it again.
      atEachPause.stop();
      action();
    });
    atEachPause.start(0);
    Click("cmdNext");
  }

  bool InBrowser() { return window_->windowTitle() == "Quilmar - [Report Setup]"; }

  static QWidget* KeywordDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "frmBlock" && window->isVisible()) return window;
    }
    throw std::runtime_error("no keyword dialog");
  }

  // Wraps a callable as a Qt event filter. The caller owns the returned object, and whatever the
  // callable refers to has to outlive it. A result of true would swallow the event.
  template <typename Filter>
  static QObject* EventFilter(Filter filter) {
    struct Watcher : QObject {
      explicit Watcher(Filter f) : filter(std::move(f)) {}
      bool eventFilter(QObject* watched, QEvent* event) override { return filter(watched, event); }
      Filter filter;
    };
    return new Watcher(std::move(filter));
  }
};

TEST_F(Runs, GoByTheSwitchesAndKeepTheValueOfAnUntouchedOne) {
  StartAtSwitchesPage();
  Type("txtXtra", "EXTRA=2\n");
  ClickRow("List3", 4);
  Click("Command2");
  ClickTick("List3", 1);
  PressAccessKey('g', "cmdNext");

  ASSERT_TRUE(InBrowser());
  // Each name stands for one switch: EXTRA was typed in, QUIET was 0 and got its tick, and LEVEL
  // was left alone. LEVEL must arrive as 1, since a ticked switch passed on as Basic's True would
  // be -1 and fail the test LEVEL = 1.
  EXPECT_THAT(Rows("List4"), testing::IsSupersetOf({"extras", "levelOne", "quietly", "total"}));
  EXPECT_THAT(User.Messages, IsEmpty());
  EXPECT_THAT(Shell.Edited, IsEmpty());
}

TEST_F(Runs, ReadOnlyTheSelectedFiles) {
  StartAtFilesPage({project_});
  // Row 1 is the module, so levelOne is read, while total, which stands in the form, is not.
  ClickRow("List2", 1);
  EXPECT_EQ(Find<QMenu>("mnuAddKey").title().toStdString(), "Extend Visual Basic");
  Click("cmdNext");
  Click("cmdNext");
  EXPECT_THAT(Rows("List4"), testing::AllOf(Contains("levelOne"), Not(Contains("total"))));
}

TEST_F(Runs, LeavingTheBrowserReturnsToTheFilesAndKeepsItsSize) {
  StartAtSwitchesPage();
  const QSize wizardSize = window_->size();
  Click("cmdNext");
  EXPECT_THAT(FileMenuItems(), ElementsAre("&Create Report", "E&xit"));
  // A size the wizard does not have, so that the two sizes kept for the window can be told apart.
  window_->resize(700, 500);

  ChooseFromMenu("fx");
  EXPECT_FALSE(InBrowser());
  EXPECT_EQ(window_->size(), wizardSize);
  EXPECT_TRUE(Find("List2").isVisible());
  EXPECT_THAT(FileMenuItems(), ElementsAre("&Open", "&Find", "E&xit"));

  Click("cmdNext");
  Click("cmdNext");
  EXPECT_EQ(window_->size(), QSize(700, 500));
  ChooseFromMenu("p");
  EXPECT_TRUE(CloseMenu());
  window_->showMaximized();
  // In the browser, close is refused and leads back to the files. The second close, from the file
  // page, goes through.
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(window_->size(), wizardSize);
  // The size before maximizing is what gets stored: 10620 twips at 15 to the pixel are 708 pixels,
  // close to the 700 set above.
  EXPECT_EQ(Ini.GetIniValue("Startup", "Phase2Width"), "10620");
  EXPECT_TRUE(window_->close());
}

TEST_F(Runs, WindowIsNeverHiddenSoThatItsDialogsStayInFrontOfIt) {
  StartAtSwitchesPage();
  ChooseFromMenu("ok");
  int hidden = 0;
  const auto countHidden = [&](QObject*, QEvent* event) {
    hidden += event->type() == QEvent::Hide ? 1 : 0;
    return false;
  };
  // Declared after hidden and countHidden, so it is destroyed before them. Qt drops a filter from
  // the window when the filter object goes.
  const std::unique_ptr<QObject> filter(EventFilter(countHidden));
  window_->installEventFilter(filter.get());
  Click("cmdNext");
  ASSERT_TRUE(InBrowser());
  ChooseFromMenu("fx");
  EXPECT_FALSE(InBrowser());
  EXPECT_EQ(hidden, 0);
  // Where the window manager keeps it: in front of the window, which stays free to use.
  const QWidget* dialog = KeywordDialog();
  EXPECT_EQ(dialog->parentWidget(), &*window_);
  EXPECT_EQ(dialog->windowType(), Qt::Dialog);
  EXPECT_FALSE(dialog->isModal());
  EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Runs, KeywordDialogShowsAndKeepsAnEntryTreatedWhileItIsOpen) {
  StartAtSwitchesPage();
  Click("cmdNext");
  ChooseFromMenu("ok");
  QWidget* dialog = KeywordDialog();
  auto* keywords = dialog->findChild<QListWidget*>("List4");
  const QString first = keywords->item(0)->text();
  // Removes the first keyword without storing it. The entry treated next must neither bring it
  // back nor be lost when the dialog is applied.
  QTest::mouseClick(dialog->findChild<QPushButton*>("Command8"), Qt::LeftButton);

  User.Inputs = {"zap"};
  Find<QAction>("mnuD(0)").trigger();
  EXPECT_THAT(keywords->findItems("ZAP", Qt::MatchExactly), testing::SizeIs(1));
  EXPECT_THAT(keywords->findItems(first, Qt::MatchExactly), IsEmpty());
  QTest::mouseClick(dialog->findChild<QPushButton*>("Command3"), Qt::LeftButton);

  // Rereads the file, so the check is about what reached the disk.
  Ini.Reload();
  const std::vector<KeywordEntry> stored = ReadLanguageEntries(Ini, "Visual Basic").Keywords;
  EXPECT_THAT(stored, Contains(KeywordEntry{"ZAP", "&", false}));
  // Stored names are ANSI, while the list widget holds Unicode text.
  EXPECT_THAT(stored, Not(Contains(testing::Field(&KeywordEntry::Name, ToAnsi(first)))));
}

TEST_F(Runs, EntryTreatedAsIgnoredIsGoneFromTheNextRun) {
  StartAtSwitchesPage();
  Click("cmdNext");
  ASSERT_THAT(Rows("List4"), Contains("total"));
  User.Inputs = {"total"};
  Find<QAction>("mnuD(2)").trigger();
  // The prompt offered the first row of the list, but the typed answer is what counts.
  EXPECT_THAT(User.InputDefaults, ElementsAre(Rows("List4").front()));

  ChooseFromMenu("fx");
  Click("cmdNext");
  Click("cmdNext");
  EXPECT_THAT(Rows("List4"), testing::AllOf(Contains("levelOne"), Not(Contains("total"))));
}

TEST_F(Runs, CancelOpensTheBrowserOnWhatWasRead) {
  GoAnd([this] {
    EXPECT_FALSE(Find("cmdNext").isVisible());
    EXPECT_THAT(Text("Label13"), testing::StartsWith("Processing file "));
    Click("Command10");
  });
  EXPECT_THAT(User.Messages, ElementsAre("User requested Cancel"));
  // The form comes before the long module, which may be stopped before its first line or later.
  EXPECT_THAT(Rows("List4"), testing::AllOf(Contains("total"), Not(Contains("late"))));

  // The same files are read again, this time without the timer, to show that the cancel does not
  // carry over to the next run.
  window_->close();
  Click("cmdNext");
  Click("cmdNext");
  EXPECT_THAT(Rows("List4"), Contains("late"));
}

TEST_F(Runs, CancelBeforeTheFirstLineOpensAnEmptyBrowser) {
  for (const Path& files : {project_, Work / "Main.bas"}) {
    StartAtFilesPage({files});
    Click("cmdNext");
    // Queued before the run starts and delivered when it first looks for events, before a line has
    // been read.
    QTimer::singleShot(0, [this] { Click("Command10"); });
    Click("cmdNext");
    ASSERT_TRUE(InBrowser());
    EXPECT_THAT(Rows("List4"), IsEmpty());
    window_->close();
  }
}

TEST_F(Runs, ExitWaitsForTheRunToStopAndShowsItsReport) {
  Ini.ClearIniKey("Startup", "OpLevel");
  GoAnd([this] {
    // Exit during a run does not close the window at once but is remembered. The cancel then ends
    // the run, and the window closes after it.
    ChooseFromMenu("fx");
    EXPECT_TRUE(window_->isVisible());
    Click("Command10");
  });
  EXPECT_FALSE(window_->isVisible());
  EXPECT_THAT(Shell.Edited, ElementsAre(Trace.FileName()));
  EXPECT_EQ(Ini.GetIniValue("Startup", "OpLevel"), "0");
}

TEST_F(Runs, GivenUpRunReturnsToTheFiles) {
  StartAtSwitchesPage();
  // Deleted after the pages have accepted the project, so the loss is first noticed by the run
  // itself.
  std::filesystem::remove(module_);
  Click("cmdNext");
  EXPECT_THAT(User.Messages, testing::SizeIs(1));
  EXPECT_TRUE(Find("List2").isVisible());
}

TEST_F(Runs, SourceThatCannotBeFollowedGivesUpTheRunAndShowsItsReport) {
  Work.Write("Main.bas", "Attribute VB_Name = \"Main\"\n#End If\n");
  StartAtSwitchesPage();
  Click("cmdNext");
  EXPECT_THAT(User.Messages, ElementsAre(testing::EndsWith("\r\nLine 2 of " + module_.string())));
  EXPECT_THAT(Shell.Edited, ElementsAre(Trace.FileName()));
  ASSERT_TRUE(window_->isVisible());
  EXPECT_TRUE(Find("List2").isVisible());

  // After the source is repaired the same window has to work again, with nothing left over from
  // the failed run.
  Work.Write("Main.bas", "Attribute VB_Name = \"Main\"\nPublic mended\n");
  Click("cmdNext");
  Click("cmdNext");
  EXPECT_THAT(Rows("List4"), Contains("mended"));
}

TEST_F(Runs, HiddenTrimTaskSkipsTheIncludePageAndOpensTheTrimmedFile) {
  Start({module_});
  // Set directly, because Click insists on a visible button. One cmdNext fewer than in
  // StartAtFilesPage then leads to the file page, as the include page is left out.
  Find<QAbstractButton>("Option1").setChecked(true);
  Click("cmdNext");
  CloseMenu();
  Click("cmdNext");
  Click("cmdNext");
  EXPECT_THAT(Shell.Edited, ElementsAre(Program / "QLRModule.txt"));
  EXPECT_FALSE(InBrowser());
}

TEST_F(Runs, SearchModeEndsWithTheBrowser) {
  StartAtSwitchesPage();
  window_->SearchMode(1);
  Click("cmdNext");
  // The same menu item leads back to the files in an ordinary run; in search mode it closes the
  // window.
  ChooseFromMenu("fx");
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace quilmar

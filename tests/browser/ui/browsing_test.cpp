/*
 * Checks how a choice runs through the browser: a category fills the list, an entry fills the
 * grid, a grid row moves the source, and the file and routine selectors both follow the source and
 * move it. Results are read from labels, texts and Snapshot(). A test that brings its own tables
 * calls CleanUp() first, then analyses and hands the result to GotoPhase2(). Requests to remove or
 * treat an entry leave the browser as signals, which the tests receive themselves.
 */
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include "browser/ui/browser_fixture.h"

namespace quilmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using Browsing = BrowserTest;

TEST_F(Browsing, LeadsFromCategoryToElementToRowToSourceLine) {
  EXPECT_THAT(Label("lblCap"), EndsWith(" Data Elements referenced  in project Library.vbp"));
  EXPECT_EQ(List().ListIndex(), 0);

  Pick("Combo1", "Constants");
  EXPECT_EQ(Label("Label17"), "[APP_TITLE] is referenced in 4 lines");
  ClickCell(List(), 3);
  EXPECT_EQ(Find<QLineEdit>("txtFinds2").text(), "LOAN_DAYS");
  EXPECT_THAT(SourceLine(), HasSubstr("Public Const LOAN_DAYS"));

  ClickCell(Grid(), 1, LineColumn);
  EXPECT_THAT(SourceLine(), EndsWith("mDueDate = Date + LOAN_DAYS"));
  EXPECT_EQ(Source().TopIndex(), Source().ListIndex());
  EXPECT_EQ(Combo("cboMod"), "CLoan.cls");
  EXPECT_EQ(Combo("cboSubs"), "CheckOut");

  QTest::keyClick(&Grid(), Qt::Key_Down);
  EXPECT_EQ(Combo("cboSubs"), "Renew");
  const BrowserSnapshot seen = browser_->Snapshot();
  EXPECT_EQ(seen.Entries.at(seen.CurrentEntry.value()).Text, "LOAN_DAYS");
  // A grid row's item data is its line in the source, so the snapshot's source line equals that of
  // row 2, reached by the Down key from row 1.
  EXPECT_EQ(seen.SourceLine, seen.Grid.ItemData(2));
}

TEST_F(Browsing, NarrowsToAFileAndARoutine) {
  EXPECT_FALSE(Find("Combo3").isEnabled());
  // Typed text is completed whatever its case: modm becomes modMain.bas, and pad below becomes
  // PadLeft.
  Enter("Check1", "modm");
  EXPECT_TRUE(Offered("mnuLoadFile"));
  Enter("Combo3", "pad");
  EXPECT_THAT(Entries(), ElementsAre("PadLeft", "Size", "Value"));
  EXPECT_EQ(Label("lblCap"), " 3 Data Elements referenced in modMain.bas [PadLeft]");

  // An unknown name leaves the narrowed list as it was.
  Enter("Check1", "no such file");
  EXPECT_THAT(Entries(), SizeIs(3));
  Pick("Check1", "(All Files)");
  EXPECT_EQ(Combo("Combo3"), "All Routines");
  EXPECT_FALSE(browser_->Snapshot().Criteria.Scope.RoutineOnly());
  EXPECT_FALSE(Offered("mnuLoadFile"));
}

TEST_F(Browsing, AFileWithNothingToListEmptiesTheGrid) {
  Pick("Combo1", "External Functions");
  Pick("Check1", "CLoan.cls");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Label("Label17"), "No matches found");
}

TEST_F(Browsing, ASingleFileIsChosenFromTheStart) {
  browser_->CleanUp();
  // The level must be set before Analyse() runs.
  Options.OpLevel = Level::Minimum;
  browser_->GotoPhase2(Analyse({Module("only.bas", "Dim n\n")}), "");
  EXPECT_EQ(Label("lblCap"), " 1 Data Elements referenced in only.bas");
  EXPECT_FALSE(Find("Check1").isEnabled());
  EXPECT_TRUE(Find("Combo3").isEnabled());
  EXPECT_FALSE(Find("Check2").isEnabled());
}

TEST_F(Browsing, SaysThatItIsWorkingWhileTheGridIsFilled) {
  Texts summaries;
  // Declared after summaries and so destroyed first, which cuts the connection before the vector
  // it writes to is gone.
  const QObject listener;
  QObject::connect(Grid().model(), &QAbstractItemModel::modelReset, &listener, [&] {
    // The override cursor marks the time of filling, so a reset outside it is not recorded.
    if (QApplication::overrideCursor() != nullptr) summaries.push_back(Label("Label17"));
  });
  ClickCell(List(), 1);
  EXPECT_THAT(summaries, ElementsAre("Working....."));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Browsing, CopesWithFilesThatHoldNothing) {
  browser_->CleanUp();
  browser_->GotoPhase2(Analyse({{"a.bas", ""}, {"b.frm", ""}}), "");
  Pick("cboMod", "b.frm");
  Pick("Check1", "b.frm");
  Pick("Combo1", "KeyWords");
  QTest::keyClick(&Grid(), Qt::Key_Down);
  Trigger("mnuCollapse");
  EXPECT_EQ(Label("lblCap"), " 0 KeyWords referenced in b.frm");
  EXPECT_EQ(browser_->Snapshot().CurrentEntry, std::nullopt);
}

TEST_F(Browsing, TheTwoBoxesExcludeEachOtherAndDictateTheView) {
  Pick("Combo1", "Labels");
  Click("Check2");
  EXPECT_EQ(Label("Label17"), "ErrHandler has 1 Unreferenced Definition");
  EXPECT_EQ(Combo("Combo2"), "Unreferenced Definitions");
  EXPECT_FALSE(Find("Combo2").isEnabled());

  Click("Check3");
  EXPECT_FALSE(Find<QAbstractButton>("Check2").isChecked());
  EXPECT_THAT(Label("lblCap"), StartsWith(" 1 Duplicate Labels defined"));
  EXPECT_EQ(Label("Label17"), "[ErrHandler] is defined in 3 lines");

  // KeyWords clears the box and hides the view combo. Back at Labels the combo is free again and
  // shows all references, not the view the box had forced.
  Pick("Combo1", "KeyWords");
  EXPECT_FALSE(Find<QAbstractButton>("Check3").isChecked());
  EXPECT_FALSE(Find("Combo2").isVisible());
  Pick("Combo1", "Labels");
  EXPECT_EQ(Combo("Combo2"), "All References");
  EXPECT_TRUE(Find("Combo2").isEnabled());
}

TEST_F(Browsing, OffersRemovalOnlyForDeadDefinitionsAndListsAgainAfterIt) {
  Click("Check2");
  EXPECT_FALSE(Offered("mnuRemoveFromFile"));
  Pick("Combo1", "Constants");
  EXPECT_TRUE(Offered("mnuRemoveFromFile"));
  // Removing one definition needs no chosen file, but removing all of them does.
  EXPECT_FALSE(Offered("mnuremoveAllFromFile"));
  Pick("Check1", "modMain.bas");
  EXPECT_TRUE(Offered("mnuremoveAllFromFile"));

  QObject::connect(browser_.get(), &ResultsBrowser::RemoveAllRequested, [&] {
    EXPECT_THAT(SourceLine(), HasSubstr("HELP_FILE"));
    // The handler plays the part of the remover: it marks the occurrence as removed and has the
    // browser list again, all within the Trigger() below.
    Tables->MemTable[*Tables->FindMem("HELP_FILE")].Occurrences[0].Code = Code::Removed;
    browser_->Rescreen();
  });
  Trigger("mnuremoveAllFromFile");
  EXPECT_THAT(Entries(), IsEmpty());
}

TEST_F(Browsing, OffersNoRemovalAfterARunAtTheMinimumLevel) {
  Click("Check2");
  browser_->CleanUp();
  Options.OpLevel = Level::Minimum;
  browser_->GotoPhase2(AnalyseProject(ExampleProject()), "");
  EXPECT_FALSE(Find<QAbstractButton>("Check2").isChecked());

  // The view is chosen by hand here, as the box was cleared; even so, the level keeps both removal
  // items away.
  Pick("Combo2", "Unreferenced Definitions");
  Pick("Combo1", "Routines");
  Pick("Check1", "modMain.bas");
  EXPECT_FALSE(Offered("mnuRemoveFromFile"));
  EXPECT_FALSE(Offered("mnuremoveAllFromFile"));
}

TEST_F(Browsing, TheViewComboChoosesViewsAndFilters) {
  Enter("txtFindS", "bookc");
  const Texts all = Rows();
  Pick("Combo2", "Value Assignments");
  EXPECT_THAT(Rows(), ElementsAre(EndsWith("BookCount = BookCount + 1")));

  // Type() with an empty text only selects what is there, so it is the Backspace that clears the
  // combo and with it the filter.
  Type("Combo2", "");
  QTest::keyClick(&Find("Combo2"), Qt::Key_Backspace);
  EXPECT_EQ(Rows(), all);
  // Text that names no view filters the rows instead; if nothing matches, as with absent below,
  // the user gets a message.
  Enter("Combo2", "for i");
  EXPECT_THAT(Rows(), ElementsAre(HasSubstr("ShowBooks"), HasSubstr("CountByAuthor")));
  EXPECT_EQ(browser_->Snapshot().ViewText, "for i");
  Enter("Combo2", "absent");
  EXPECT_THAT(User.Messages, ElementsAre("not found below current selection"));
}

TEST_F(Browsing, TheContextButtonLeavesTheSourceWhereItIs) {
  Enter("txtFindS", "mStarted");
  ClickCell(Grid(), 1, LineColumn);
  Click("Command4");
  EXPECT_THAT(Rows().at(1), EndsWith(" [=]"));
  EXPECT_EQ(Find<QAbstractButton>("Command4").text(), "Full &Text");
  EXPECT_THAT(SourceLine(), EndsWith("mStarted = GetTickCount()"));
}

TEST_F(Browsing, MarkersFoldGroupsWithoutMovingTheSource) {
  Enter("txtFindS", "loan_");
  const std::string line = SourceLine();
  ClickCell(Grid(), 1, MarkerColumn);
  // Row 1 heads the CLoan group: its marker turns from - to + and the row below it goes. After
  // everything is collapsed, the same click opens just that group, whose own row bears a blank
  // marker.
  EXPECT_THAT(Rows(), ElementsAre(StartsWith("-|modCatalogue"), StartsWith("+|CLoan")));
  EXPECT_EQ(Grid().model()->rowCount(), 2);
  EXPECT_EQ(SourceLine(), line);
  Trigger("mnuCollapse");
  ClickCell(Grid(), 1, MarkerColumn);
  EXPECT_THAT(Rows(), ElementsAre(StartsWith("+"), StartsWith("-"), StartsWith(" ")));
}

TEST_F(Browsing, TheSelectorsFollowAndMoveTheSource) {
  Pick("cboMod", "frmDesk.frm");
  EXPECT_EQ(Source().TopIndex(), Tables->ModuleStarts[3]);
  // Describe lies in another file than the one just picked, so the routine selector reaches across
  // files and takes cboMod along.
  Pick("cboSubs", "Describe");
  EXPECT_THAT(SourceLine(), HasSubstr("Public Function Describe"));
  EXPECT_EQ(Combo("cboMod"), "modCatalogue.bas");
  QTest::keyClick(&Source(), Qt::Key_Home);
  EXPECT_EQ(Combo("cboMod"), "modMain.bas");
  EXPECT_EQ(Combo("cboSubs"), DeclarationsEntry);
}

TEST_F(Browsing, TypingCompletesInBoxesAndCombos) {
  Type("Combo1", "e");
  EXPECT_EQ(Combo("Combo1"), "Enums");
  // X replaces the selected nums, making eX, which completes to External Functions with the added
  // part selected.
  QTest::keyClicks(&Find("Combo1"), "X");
  EXPECT_EQ(Find<QComboBox>("Combo1").lineEdit()->selectedText(), "ternal Functions");

  Type("txtFindS", "wri");
  EXPECT_EQ(Combo("Combo1"), "Data Elements");
  EXPECT_EQ(Find<QLineEdit>("txtFindS").selectedText(), "teLog");
  EXPECT_EQ(List().ListIndex(), 0);
  Trigger("mnuExtend");
  Type("txtFinds2", "pad");
  EXPECT_EQ(List().Current()->Text, "PadLeft");

  List().setFocus();
  // The focus widget is asked for at each key, since an earlier key may have moved the focus.
  for (const char key : {'l', 'o', 'g'}) QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(List().Current()->Text, "LOG_FILE");
}

TEST_F(Browsing, TheListMenuActsOnTheEntryChosenBefore) {
  Pick("Combo1", "External Functions");
  ClickCell(List(), 1, 0, Qt::RightButton);
  // QTest delivers only the mouse events, so the context menu event is sent by hand.
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 20}, {});
  QApplication::sendEvent(List().viewport(), &rightClick);
  EXPECT_TRUE(Find<QMenu>("mnuAddKey").isVisible());

  std::optional<std::pair<Treatment, std::string>> treated;
  QObject::connect(browser_.get(), &ResultsBrowser::TreatEntryRequested,
                   [&](Treatment as, const std::string& entry) {
                     treated = {as, entry};
                   });
  Trigger("mnuD(1)");
  EXPECT_EQ(treated, std::pair(Treatment::Object, std::string("GetTickCount")));

  Trigger("mnuRemove");
  Trigger("mnuRemove");
  EXPECT_THAT(Entries(), ElementsAre("MessageBeep"));
  // Dropping entries from the list does not empty the grid, which still shows GetTickCount.
  EXPECT_THAT(Rows(), Contains(HasSubstr("GetTickCount")));
}

TEST_F(Browsing, EditFileOpensTheChosenFileElseThatOfTheRow) {
  // With no file chosen, the current row decides: Renew lies in CLoan.cls, path 2. Once
  // modMain.bas is chosen, path 0 is opened.
  Enter("txtFindS", "Renew");
  Trigger("mnueditFile");
  Pick("Check1", "modMain.bas");
  Trigger("mnuLoadFile");
  EXPECT_THAT(Shell.Edited, ElementsAre(Tables->FilePaths[2], Tables->FilePaths[0]));
}

}  // namespace
}  // namespace quilmar

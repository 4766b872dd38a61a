/*
 * Checks the browser in states that are reached from code rather than by mouse and keys alone. The
 * tests emit a signal, set a member of the browser, click a hidden button or call
 * ShowCleanPhase(), then read list, grid and source as usual. A second toggle, or CleanUp()
 * followed by GotoPhase2(), leads back to the normal layout.
 */
#include "browser/ui/browser_fixture.h"
#include "browser/ui/find_box.h"
#include "browser/ui/selection_panel.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class HiddenViews : public BrowserTest {
 protected:
  // Replaces the grid's content with a single row and chooses it. The view looks the row up by
  // itemData, which for mStarted below is its index in MemTable.
  void ChooseRow(const char* text, int itemData) {
    Grid().Change([&](clsFlexGrid& grid) {
      grid.Clear();
      grid.AddItem(text, itemData);
    });
    Grid().Choose(0);
  }

  // The button is not visible, so it is clicked in code instead of with the mouse.
  void ToggleView() { Find<QAbstractButton>("Command18").click(); }
};

TEST_F(HiddenViews, CommentLinesFillTheGrid) {
  emit Find<SelectionPanel>("Panel1").CategoryChosen(Category::CommentLines);
  EXPECT_THAT(Entries(), IsEmpty());
  EXPECT_EQ(Label("Label17"), "3 Comment lines found");
  EXPECT_THAT(SourceLine(), HasSubstr("' Start-up and logging"));
}

TEST_F(HiddenViews, GridOptionsRefillAndKeepTheCurrentRow) {
  Enter("txtFindS", "loan_");
  ClickCell(Grid(), 2, LineColumn);
  Trigger("mnuEnhance(2)");
  EXPECT_THAT(Rows().at(2), HasSubstr("|Public Sub Renew|"));
  EXPECT_EQ(Grid().Grid().ListIndex(), 2);
  Trigger("mnuEnhance(1)");
  // This option hides the routine column by giving it width 0, and disables the one that
  // lengthened the routine's text.
  EXPECT_EQ(Grid().columnWidth(RoutineColumn), 0);
  EXPECT_FALSE(Find<QAction>("mnuEnhance(2)").isEnabled());
}

TEST_F(HiddenViews, SourceLineViewListsTheLinesOfARowsElement) {
  EXPECT_FALSE(Find("Command18").isVisible());
  ToggleView();
  EXPECT_EQ(Label("Label15"), "Also in:");
  EXPECT_EQ(Find("Panel3").x(), 0);
  ChooseRow(" \tmStarted", static_cast<int>(*Tables->FindMem("mStarted")));
  ASSERT_THAT(Entries(), SizeIs(3));
  ClickCell(List(), 1);
  EXPECT_THAT(SourceLine(), EndsWith("mStarted = GetTickCount()"));

  ToggleView();
  EXPECT_TRUE(Find("Combo1").isVisible());
  EXPECT_EQ(List().Current()->Text, "AddBook");
}

TEST_F(HiddenViews, ControlsViewAndListingModeTakeOverTheSourcePanel) {
  browser_->ControlsView = true;
  ChooseRow("cmdL", 3);
  EXPECT_EQ(SourceLine(), "cmdLend");

  browser_->ControlsView = false;
  browser_->ListingMode = true;
  ToggleView();
  EXPECT_EQ(Label("Label15"), "Locations:");
  EXPECT_EQ(Source().height(), Find("Panel3").height());
  ChooseRow(" \tmStarted", static_cast<int>(*Tables->FindMem("mStarted")));
  ClickCell(List(), 1);
  // The whole line is compared, indentation included, because listing mode puts nothing in front
  // of it.
  EXPECT_EQ(SourceLine(), "    mStarted = GetTickCount()");
}

TEST_F(HiddenViews, FindBoxSearchesByItselfWithoutItsTypeAhead) {
  Texts status;
  QObject::connect(browser_.get(), &ResultsBrowser::StatusChanged,
                   [&](const QString& text) { status.push_back(text.toStdString()); });
  Find<FindBox>("txtFindS").Active = false;
  Pick("Combo1", "Constants");
  Enter("txtFindS", "he");
  EXPECT_EQ(List().Current()->Text, "HELP_FILE");
  // The status counts from one: HELP_FILE is at index 2 of the constants.
  EXPECT_EQ(status.back(), "Search Text Found in line 3");
  Pick("Combo1", "Data Elements");
  EXPECT_EQ(List().Current()->Text, "HELP_FILE");
  Enter("txtFindS", "zz");
  EXPECT_EQ(status.back(), "Not found below current selection");

  ToggleView();
  // After the toggle the search runs over the source. An asterisk stands for any run of characters
  // and a question mark for one, so ren?w finds Renew, whatever its case.
  Enter("txtFindS", "*sub ren?w*");
  EXPECT_THAT(SourceLine(), EndsWith("Public Sub Renew()"));
}

TEST_F(HiddenViews, CleanPhaseShowsEachFileAndAsksToCleanWhatIsStillListed) {
  const CleanFile loan{.Module = 2,
                       .RoutineNames = {"Top", "Renew"},
                       .RoutineStarts = {0, 48},
                       .Items = {{"Renew", {48}}, {"None", {}}, {"Keep", {19}}}};
  browser_->ShowCleanPhase({loan, {.Module = 3}});
  EXPECT_EQ(Label("Label18"), "CLoan.cls");
  // None has no lines and is left out; the others are sorted by name, so list positions differ
  // from indexes into Items.
  EXPECT_THAT(Entries(), ElementsAre("Keep", "Renew"));
  Trigger("mnuRemove");
  ClickCell(List(), 0);
  EXPECT_THAT(Rows(), ElementsAre("|Public Sub Renew()|Renew"));
  EXPECT_EQ(SourceLine(), "Public Sub Renew()");

  QObject::connect(browser_.get(), &ResultsBrowser::CleanFileRequested,
                   [&](const CleanRequest& request) {
                     // Keep was taken off the list, so only Renew is sent, by its index 0 in
                     // loan.Items.
                     EXPECT_THAT(request.Items, ElementsAre(0));
                     EXPECT_EQ(request.Text.FileName(), Tables->FilePaths[2]);
                     browser_->DropCleanFile(request.Module);
                   });
  Click("cmdClean");
  EXPECT_EQ(Label("Label18"), "frmDesk.frm");

  browser_->CleanUp();
  browser_->GotoPhase2(*Tables, "");
  EXPECT_FALSE(Find("cmdClean").isVisible());
  EXPECT_EQ(List().y(), 130);
  EXPECT_EQ(Grid().Grid().Cols(), 4);
}

}  // namespace
}  // namespace quilmar

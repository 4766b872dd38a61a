/*
 * Checks the grid of reference lines: how it is filled from the analysed tables, folded by module,
 * filtered and summed up in a sentence. A test analyses small modules, calls Rows to fill the grid
 * for one element, and compares the visible rows as text. Such a text holds the fold mark, module,
 * routine and numbered line, with "-" for an open group, "+" for a folded one and a blank for the
 * rest. The first line of a module's code has number 2 in these texts.
 */
#include <gmock/gmock.h>

#include "browser/captions.h"
#include "browser/grid_fill.h"
#include "browser/lists.h"
#include "browser/source_lines.h"
#include "support/analysis.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Grid : public testing::Test, public Analysis {
 protected:
  // Fills the shared grid and leaves it filled, so a test can fold or filter it afterwards. The
  // name must occur in the code analysed before, and options_ must be set before the call, as they
  // are read here.
  Texts Rows(const std::string& name, const Criteria& criteria = {}) {
    FillGrid(grid_, *Tables, criteria, options_, {name, static_cast<int>(*Tables->FindMem(name))});
    return TextsOf(grid_);
  }

  // Gives one public variable a definition and an assignment in the first module, and a plain use
  // and an assignment in the second. One line names it twice and must still make one row.
  void AnalyseTotals() {
    Analyse({Module("a.bas", "Public total\nSub One()\n  total = total + 1\nEnd Sub\n"),
             Module("b.bas", "Private Sub Two()\n  Print total\n  total = 0\nEnd Sub\n")});
  }

  GridOptions options_;
  clsFlexGrid grid_{ReferenceColumns({})};
};

TEST_F(Grid, HasOneRowForEachLineGroupedByModule) {
  AnalyseTotals();
  EXPECT_THAT(Rows("total"), ElementsAre("-|a||0002 Public total", " |a||0004 total = total + 1",
                                         "-|b||0003 Print total", " |b||0004 total = 0"));
  // Module 1 uses the variable but does not define it, so no row is left.
  EXPECT_THAT(Rows("total", {.Scope = {.SelModule = 1}, .View = RefView::Definitions}), IsEmpty());
  EXPECT_THAT(Rows("total", {.View = RefView::ValueAssignments}),
              ElementsAre("-|a||0004 total = total + 1", "-|b||0004 total = 0"));
}

TEST_F(Grid, OptionsNameRoutinesAndContexts) {
  AnalyseTotals();
  options_ = {.Compress = true, .Enhance = true, .EnhanceRoutine = true, .ContextView = true};
  EXPECT_THAT(Rows("total"),
              ElementsAre("-|a|Declaration Section|0002 [PUBLIC]", " |a|Sub One|0002 [=]",
                          "-|b|Private Sub Two|0002 [PRINT]", " |b|Private Sub Two|0003 [=]"));
}

// One has a definition and two assignments on its second line, which make one row with each tag
// once. The definition in Two is also on a second line, but in another routine, so it gets a row
// of its own.
TEST_F(Grid, JoinsTheTagsOfOneLineButNotEqualOffsetsInTwoRoutines) {
  Analyse(
      {Module("a.bas", "Sub One()\n Dim n: n = 1: n = 2\nEnd Sub\nSub Two()\n Dim n\nEnd Sub\n")});
  options_ = {.Compress = true, .ContextView = true};
  EXPECT_THAT(Rows("n"), ElementsAre("-|a||0002 [DIM] [=]", " |a||0002 [DIM]"));
}

TEST_F(Grid, NeverTakesAQualifierForAKeyword) {
  AnalyseTotals();
  // A usage can hold the number of a keyword or, as here, of the element that qualifies the name.
  // Number 5 must not be looked up among the keywords, so the tag stays empty.
  Tables->MemTable[*Tables->FindMem("Two")].Occurrences[0].Usage = Context::Qualifier(ElementId{5});
  options_ = {.ContextView = true};
  EXPECT_THAT(Rows("Two"), ElementsAre("-|b||0002 "));
}

TEST_F(Grid, UnreferencedViewShowsOnlyDeadDefinitionsThatAreStillThere) {
  const std::string dead = "Private Const Limit = 1\n";
  Analyse({Module("a.bas", dead), Module("b.bas", dead + "Dim x(Limit)\n"), Module("c.bas", dead)});
  const Criteria unreferenced{.View = RefView::UnreferencedDefinitions};
  // The constants are private, so the use in b.bas keeps only its own one alive, and those of
  // a.bas and c.bas are dead.
  EXPECT_EQ(Rows("Limit", unreferenced).size(), 2);
  // The first occurrence is the definition in a.bas. Marking it as removed leaves the one in
  // c.bas, which now heads the first group.
  Tables->MemTable[*Tables->FindMem("Limit")].Occurrences[0].Code = Code::Removed;
  EXPECT_THAT(Rows("Limit", unreferenced), ElementsAre("-|c||0002 Private Const Limit = 1"));
}

TEST_F(Grid, AMemberListedWithItsTypeShowsItsOwnDefinitionAndUses) {
  Analyse({Module("a.bas",
                  "Enum Status\n bsLost\nEnd Enum\nType Book\n Title As String\nEnd Type\n"
                  "Sub Show(b As Book, s As Status)\n Select Case s\n"
                  "  Case bsLost: Print b.Title\n End Select\nEnd Sub\n")});
  // The category lists types together with their members, so a member must be looked up as itself
  // and not as the type that holds it.
  EXPECT_THAT(Rows("bsLost", {.CategoryCode = Category::Enums}),
              ElementsAre("-|a||0003 bsLost", " |a||0010 Case bsLost: Print b.Title"));
  EXPECT_THAT(Rows("Title", {.CategoryCode = Category::Udts}),
              ElementsAre("-|a||0006 Title As String", " |a||0010 Case bsLost: Print b.Title"));
  EXPECT_THAT(Rows("Title", {.CategoryCode = Category::Udts, .View = RefView::Definitions}),
              ElementsAre("-|a||0006 Title As String"));
  // The type itself keeps to its own lines, which its members do not share.
  EXPECT_THAT(Rows("Status", {.CategoryCode = Category::Enums}),
              ElementsAre("-|a||0002 Enum Status", " |a||0008 Sub Show(b As Book, s As Status)"));
}

TEST_F(Grid, ShowsAControlOnTheLineThatStandsForTheDesigner) {
  AnalyseProject(ExampleProject());
  options_ = {.Enhance = true, .ContextView = true};
  EXPECT_THAT(Rows("lblBorrower", {.CategoryCode = Category::FormControls}),
              ElementsAre("-|frmDesk|Form Control Definition |0001 [Form Control]"));
}

TEST_F(Grid, KeywordsAndCommentsAreShownInFullAndUngroupedOneRowToALine) {
  Analyse({Module("a.bas", "Dim n ' no\n  ' yes\nRem no\nDim a: Dim b\n")});
  // A keyword has its number from the translate table and not from the elements, so Rows cannot be
  // used for it.
  const ListEntry dim{"DIM", static_cast<int>(*Tables->TranslateTable.FindSW("Dim"))};
  FillGrid(grid_, *Tables, {.CategoryCode = Category::KeyWords}, {.ContextView = true}, dim);
  EXPECT_THAT(TextsOf(grid_), ElementsAre(" |a||0002 Dim n ' no", " |a||0005 Dim a: Dim b"));
  // This replaces the keyword rows. A comment counts when it fills its line and begins with an
  // apostrophe, so neither the one behind code nor the Rem line appears. Its indentation is kept.
  FillCommentLines(grid_, *Tables, {});
  EXPECT_THAT(TextsOf(grid_), ElementsAre(" |a| {Declarations}|0003   ' yes"));
}

TEST_F(Grid, HoldsAndFoldsMoreRowsThanSixteenBitsCount) {
  std::string code = "Sub One()\n";
  for (int line = 0; line < 40000; ++line) code += "n = 1\n";
  Analyse(
      {Module("a.bas", code + "End Sub\n"), Module("b.bas", "Sub Two()\nn = 2\nn = 3\nEnd Sub\n")});
  EXPECT_EQ(Rows("n").at(39999), " |a||40002 n = 1");
  grid_.CollapseAll();
  // The first group takes rows 0 to 39999, so 40000 is the head of the second one. Indexes go on
  // counting the rows that are folded away.
  grid_.ToggleGroup(40000);
  EXPECT_THAT(TextsOf(grid_), ElementsAre("+|a||0003 n = 1", "-|b||0003 n = 2", " |b||0004 n = 3"));
  EXPECT_EQ(grid_.ListIndex(), 0);
}

TEST_F(Grid, FilterKeepsMatchesFromTheCurrentRowDownLowestFirst) {
  AnalyseTotals();
  const Texts all = Rows("total");
  // A pattern with wildcards must fit the whole text, and "total*" fails because the text begins
  // with the line number. The last one is an unclosed set. A filter without a match returns false
  // and leaves the grid as it was.
  for (const char* unmatched : {"absent", "total*", "[a-"}) {
    EXPECT_FALSE(FilterRefs(grid_, unmatched)) << unmatched;
    EXPECT_EQ(TextsOf(grid_), all);
  }
  grid_.CollapseAll();
  // Row 2 is the first of module b, so the rows of module a are passed over although they would
  // match. Row 3 is folded away and is found all the same.
  grid_.SetListIndex(2);
  ASSERT_TRUE(FilterRefs(grid_, "*000# *L*"));
  EXPECT_THAT(TextsOf(grid_), ElementsAre("-|b||0004 total = 0", " |b||0003 Print total"));
  EXPECT_EQ(grid_.ListIndex(), std::nullopt);
}

TEST_F(Grid, AFilteredGroupFoldsItsOwnRowsUnderItsFirst) {
  AnalyseTotals();
  Rows("total");
  ASSERT_TRUE(FilterRefs(grid_, "total"));
  EXPECT_THAT(TextsOf(grid_), ElementsAre("-|b||0004 total = 0", " |b||0003 Print total",
                                          "-|a||0004 total = total + 1", " |a||0002 Public total"));
  // The filter has reversed the rows and set the groups anew, so index 0 now heads module b and
  // folds just the row below it.
  grid_.ToggleGroup(0);
  EXPECT_THAT(TextsOf(grid_), ElementsAre("+|b||0004 total = 0", "-|a||0004 total = total + 1",
                                          " |a||0002 Public total"));
  Rows("total");
  grid_.CollapseAll();
  // Both matches were hidden, as rows 1 and 3, under heads that do not match. They must come out
  // as heads themselves, or nothing could unfold them.
  ASSERT_TRUE(FilterRefs(grid_, "= "));
  EXPECT_THAT(TextsOf(grid_), ElementsAre("-|b||0004 total = 0", "-|a||0004 total = total + 1"));
}

TEST_F(Grid, WorksLikeAListBox) {
  grid_.AddItem(" \tone\ttwo\tthree", 7);
  grid_.AddItem("-\tfour", 8);
  // A cell is replaced only if a tab closes it. The third one has none, so "two" stays, as does
  // the cell after it.
  grid_.SetList(0, "a\tb\tunterminated");
  EXPECT_THAT(TextsOf(grid_), ElementsAre("a|b|two|three", "-|four||"));
  grid_.SetListIndex(1);
  // The current row moves up by one. The selection has to follow the row and not the index, so its
  // data is still 8.
  grid_.RemoveItem(0);
  EXPECT_EQ(grid_.ItemData(grid_.ListIndex().value()), 8);
}

TEST_F(Grid, SourceLinesAreFoundByElementPatternAndControl) {
  AnalyseTotals();
  // The lines of both modules are merged in order of their text, which puts "total = 0" of module
  // b before "total = total + 1" of module a.
  EXPECT_THAT(TextsOf(LinesMentioning(*Tables, *Tables->FindMem("total"))),
              ElementsAre("0002 Public total", "0003   Print total", "0004   total = 0",
                          "0004   total = total + 1"));
  EXPECT_EQ(FindLineBelow(Tables->Listing, 1, "TOTAL"), 3);
  EXPECT_EQ(FindLineBelow(Tables->Listing, 0, "total*"), std::nullopt);
  Tables->FormControls[0] = {"cmdGo\r\n  Caption = 1 \r\n  End"};
  EXPECT_THAT(ControlLines(*Tables, 0, "cmd"), ElementsAre("cmdGo", "Caption = 1"));
}

TEST(GridSummary, NamesTheUsesThatNoLineShows) {
  const ListEntry open{"Open", 0};
  Keepers keepers;
  EXPECT_EQ(GridSummary(RefView::AllReferences, open, 2, keepers),
            "[Open] is referenced in 2 lines");
  keepers.Add(Keeper::InactiveCode);
  // The keepers are added in the opposite order to that of the text, which shows that the sentence
  // has a fixed order of its own.
  keepers.Add(Keeper::Clients);
  EXPECT_EQ(GridSummary(RefView::AllReferences, open, 0, keepers),
            "[Open] is referenced in 0 lines, and kept by clients, other builds");
  EXPECT_EQ(GridSummary(RefView::Definitions, open, 1, keepers),
            "[Open] is defined in 1 lines, and kept by clients, other builds");
  // This view says nothing of the keepers, although they are still set.
  EXPECT_EQ(GridSummary(RefView::UnreferencedDefinitions, open, 1, keepers),
            "Open has 1 Unreferenced Definition");
}

}  // namespace
}  // namespace quilmar

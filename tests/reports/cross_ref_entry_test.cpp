/*
 * Formats single cross-reference entries and compares their counts and line numbers. Entry shows
 * the criteria, chooses a name in the resulting list and formats it, so a result depends on the
 * scope, category, view and options in force at that moment. The two modules share the name n, a
 * variable in one and a constant in the other, which shows what is put together.
 */
#include "reports/cross_ref_entry.h"

#include <gmock/gmock.h>

#include "browser/browsed_run.h"

namespace quilmar {
namespace {

SourceFile First() {
  return Module("First.bas",
                "Public n As Long\n"          // 2
                "Sub LoadFile()\n"            // 3
                "  n = n + n\n"               // 4
                "  Beep\n"                    // 5
                "End Sub\n"                   // 6
                "Sub Load2()\n"               // 7
                "  If n Then n = 1: n = 2\n"  // 8
                "  If n Then Load2\n"         // 9
                "End Sub\n");
}

SourceFile Second() {
  return Module("Second.bas",
                "Const n = 1\n"                // 2
                "Property Get Size(m)\n"       // 3
                "End Property\n"               // 4
                "Property Let Size(m, v)\n"    // 5
                "  If v Then Exit Property\n"  // 6
                "End Property\n");
}

class CrossRef : public testing::Test, protected BrowsedRun {
 protected:
  std::string Entry(const Criteria& criteria, std::string_view name,
                    Contexts contexts = Contexts::Suppressed) {
    Show(criteria);
    const CrossRefEntry entry =
        CrossRefEntries(*Tables, Browser, contexts).FormatCrossRefEntry(Choose(name));
    return std::to_string(entry.Count) + " " + entry.References;
  }
};

TEST_F(CrossRef, GroupsAndNumbersFollowTheScope) {
  Analyse({First(), Second()});
  const Criteria file{.Scope = {.SelModule = 0}};
  const Criteria routine{.Scope = {.SelModule = 0, .SelRoutine = Slot("Load2")}};
  EXPECT_EQ(Entry({}, "n"), "5 (FIRST.BAS:2,4,8,9),(SECOND.BAS:2)");
  EXPECT_EQ(Entry(file, "n"), "4 (Declarations:2),(LoadFile:4),(Load2:8,9)");
  // A routine as the scope needs no groups, and lines count from its Sub: 8 and 9 become 2 and 3,
  // as Load2 begins at 7.
  EXPECT_EQ(Entry(routine, "n"), "2 2,3");

  Browser.Options.Compress = true;
  EXPECT_EQ(Entry({}, "n"), "5 (FIRST.BAS:2,4,8,9),(SECOND.BAS:2)");
  EXPECT_EQ(Entry(file, "n"), "4 (Declarations:2),(LoadFile:2),(Load2:2,3)");
  // Two lines stay two references, though their group and their number are the same.
  EXPECT_EQ(Entry({.Scope = {.SelModule = 1}}, "m"), "2 (Size:1,1)");
}

TEST_F(CrossRef, OnlyFileOfARunIsGroupedByRoutine) {
  Analyse({First()});
  const Scope routine{.SelRoutine = Slot("Load2")};
  EXPECT_EQ(Entry({}, "n"), "4 (Declarations:2),(LoadFile:4),(Load2:8,9)");
  // With no module selected, n keeps its file line numbers, while the keyword If on the same two
  // lines is numbered within the routine.
  EXPECT_EQ(Entry({.Scope = routine}, "n"), "2 8,9");
  EXPECT_EQ(Entry({.CategoryCode = Category::KeyWords, .Scope = routine}, "If"), "2 2,3");
}

TEST_F(CrossRef, CategoryAndViewPickTheOccurrences) {
  Analyse({First(), Second()});
  EXPECT_EQ(Entry({.CategoryCode = Category::Constants}, "n"), "1 (SECOND.BAS:2)");
  EXPECT_EQ(Entry({.CategoryCode = Category::KeyWords}, "If"), "3 (FIRST.BAS:8,9),(SECOND.BAS:6)");
  EXPECT_EQ(Entry({.View = RefView::Definitions}, "n"), "2 (FIRST.BAS:2),(SECOND.BAS:2)");
  // The constant is defined but not used; the variable is used, so its definition drops out.
  EXPECT_EQ(Entry({.View = RefView::UnreferencedDefinitions}, "n"), "1 (SECOND.BAS:2)");
}

TEST_F(CrossRef, OccurrencesOnOneLineShareAReferenceAndItsTags) {
  Analyse({First(), Second()});
  const Scope routine{.SelModule = 0, .SelRoutine = Slot("Load2")};
  EXPECT_EQ(Entry({.Scope = routine}, "n", Contexts::Shown), "2 2[If][=][=],3[If]");
  EXPECT_EQ(Entry({.Scope = routine, .View = RefView::ValueAssignments}, "n", Contexts::Shown),
            "3 2[=]");
}

TEST_F(CrossRef, AMemberListedWithItsTypeHasItsOwnReferences) {
  Analyse(
      {Module("a.bas",
              "Enum Status\n bsLost\nEnd Enum\nType Book\n Title As String\nEnd Type\n"
              "Sub Show(b As Book, s As Status)\n If s = bsLost Then Print b.Title\nEnd Sub\n")});
  EXPECT_EQ(Entry({.CategoryCode = Category::Enums}, "bsLost"), "2 (Declarations:3),(Show:9)");
  EXPECT_EQ(Entry({.CategoryCode = Category::Udts}, "Title"), "2 (Declarations:6),(Show:9)");
  EXPECT_EQ(Entry({.CategoryCode = Category::Enums}, "Status"), "2 (Declarations:2),(Show:8)");
}

}  // namespace
}  // namespace quilmar

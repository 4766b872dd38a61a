/*
 * Copies the grid of references to a text file, to the clipboard and to printed pages. Filled
 * shows the criteria, chooses n and sets narrow columns, so that cutting and wrapping show in
 * short texts. The report it returns reads the browser's grid when it is written, so later changes
 * to the grid still count.
 */
#include "reports/grid_report.h"

#include <gmock/gmock.h>

#include "browser/browsed_run.h"
#include "reports/report_probes.h"
#include "reports/text_copies.h"

namespace quilmar {
namespace {

using testing::_;
using testing::ElementsAre;

class GridCopies : public testing::Test, protected BrowsedRun {
 protected:
  GridCopies() {
    Analyse({Module("a.bas", "Public n\nSub S()\n  n = 1 ' \xA9\n  n = 22222222\nEnd Sub\n"),
             Module("b.bas", "Sub T()\n  n = 3\nEnd Sub\n"),
             Module("c.bas", "Sub Lengthy()\n  n = 4\nEnd Sub\n")});
    Browser.Options.Enhance = true;
  }

  /// The module, routine and line columns are 3, 5 and 9 characters wide.
  GridReport Filled(const Criteria& criteria = {}) {
    Show(criteria);
    Choose("n");
    // A column holds one character more than its width divided by 105, here 210 / 105 + 1 = 3.
    Browser.Grid.SetColWidth(ModuleColumn, 2 * 105);
    Browser.Grid.SetColWidth(RoutineColumn, 4 * 105);
    Browser.Grid.SetColWidth(LineColumn, 8 * 105);
    return {*Tables, Browser, 7};
  }

  std::vector<std::string> TextCopy(const Criteria& criteria) {
    CollectedLines output;
    WriteTextCopy(Filled(criteria), output);
    return output.Lines;
  }
};

TEST_F(GridCopies, TextCopyNamesEachRunOnceAndLeavesOutCollapsedGroups) {
  Browser.ProjectFile = "P.vbp";
  const GridReport report = Filled();
  Browser.Grid.ToggleGroup(3);
  CopyGrid(All, report, CopyTarget::TextFile);
  ASSERT_THAT(Shell.Edited, ElementsAre(Program / "QLRtmp00.txt"));
  // Names are cut to their columns, Lengthy to Lengt, but the last column runs on.
  EXPECT_EQ(Slurp(Shell.Edited[0]),
            "----------------------------------------\r\n"
            " References to n found in project P.vbp\r\n"
            "----------------------------------------\r\n"
            " \r\n"
            "ModRoutiLine Refe\r\n"
            "-- ---- -------- \r\n"
            "a  Decla0002 Public n\r\n"
            "   S    0004 n = 1 ' \xA9\r\n"
            "        0005 n = 22222222\r\n"
            "c  Lengt0003 n = 4\r\n");
}

TEST_F(GridCopies, ScopeGoesFromTheColumnsIntoTheTitle) {
  EXPECT_THAT(TextCopy({.Scope = {.SelModule = 1}}),
              ElementsAre(_, " References to n found in b.bas", _, _, "RoutiLine Refe", _,
                          "T    0003 n = 3"));
  Browser.ViewText = "Value Assignments";
  // A routine as the scope takes away both name columns.
  EXPECT_THAT(TextCopy({.Scope = {.SelRoutine = Slot("T")}}),
              ElementsAre(_, " References to n found in  [T] [Value Assignments only] ", _, _,
                          "Line Refe", _, "0003 n = 3"));
}

TEST_F(GridCopies, ListingWrapsInsideTheLineColumn) {
  FakeMetrics metrics;
  // Of 22 characters the names take 3 + 5 = 8. The other 14 hold 0005 n = 22222, and the remaining
  // 222 go on below the code, 8 + 5 = 13 columns in.
  metrics.Area.PrintWidth = 22 * 96;
  ReportDocument document;
  ReportWriter writer(document, {}, metrics);
  ReportList(Filled(), writer);
  EXPECT_THAT(
      PageTexts(document, 0),
      ElementsAre("References to n found in all files", "", "ModRoutiLine Refe", "-- ---- --------",
                  "", _, _, "        0005 n = 22222", "             222", "b  T    0003 n = 3", _,
                  "***End of Report ***", "Page 1"));
}

TEST_F(GridCopies, ClipboardTakesRawRowsAndRoutinesWithoutNumbers) {
  Shell.Clipboard = "replaced";
  // This replaces the clipboard's text; the grid copy after it appends.
  CopyRoutine(All, *Tables, 3, CopyTarget::Clipboard);
  CopyGrid(All, Filled({.Scope = {.SelModule = 1}}), CopyTarget::AppendToClipboard);
  // The grid row keeps its module column despite the scope, and the source's byte A9 has become
  // UTF-8 text.
  EXPECT_EQ(Shell.Clipboard,
            "Sub S()\r\n  n = 1 ' ©\r\n  n = 22222222\r\nEnd Sub\r\n"
            "-\tb\tT\t0003 n = 3\r\n");
}

}  // namespace
}  // namespace quilmar

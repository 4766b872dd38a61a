/*
 * Writes small reports against made-up font measures and compares the records that land on each
 * page with positions worked out by hand. The fixture's tests set the style and the page area
 * first, then start the writer, print, and end the document before reading the pages back. The
 * wrapping test does without a heading and an end, so its pages hold nothing but the printed
 * lines.
 */
#include "reports/report_writer.h"

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "reports/font_columns.h"
#include "reports/report_probes.h"
#include "support/fakes.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;

/// Text lines are 200 twips high and their characters 96 wide; the title is 250 high.
class Writer : public testing::Test {
 protected:
  // Builds the writer from the style and metrics as they stand, so a test changes those before it
  // calls this.
  ReportWriter& Start(PageHeading heading = {}) {
    writer.emplace(document, style, metrics);
    writer->ZOStartDoc(std::move(heading));
    return *writer;
  }

  void WriteNumbers(int count) {
    for (int i = 1; i <= count; ++i) writer->ZOPrintText(std::to_string(i));
  }

  std::vector<std::tuple<int, std::string>> Placed(int page) const {
    std::vector<std::tuple<int, std::string>> placed;
    for (const ZOLine& line : PageRecords(document, page)) placed.emplace_back(line.Y, line.Text);
    return placed;
  }

  FakeMetrics metrics;
  PageStyle style;
  ReportDocument document;
  // Declared last so that it is destroyed first, before the document and metrics it was given.
  std::optional<ReportWriter> writer;
};

TEST_F(Writer, PlacesHeaderLinesAndFooterWithinTheMargins) {
  style.TopMargin = 1;
  style.LeftMargin = 0.5;
  metrics.Area.PrintHeight = 5980;  // The footer's place is 3100, and the page is full at 2300.
  Start({"Title", "One", "Two"});
  WriteNumbers(4);
  writer->ZOEndDoc();

  ASSERT_EQ(document.PageCount(), 2);
  EXPECT_THAT(Placed(0),
              ElementsAre(FieldsAre(970, "Title"), FieldsAre(1220, ""), FieldsAre(1420, "One"),
                          FieldsAre(1620, "Two"), FieldsAre(1820, ""), FieldsAre(2020, "1"),
                          FieldsAre(2220, "2"), FieldsAre(2420, "3"), FieldsAre(3300, "Page 1")));
  EXPECT_THAT(Placed(1), ElementsAre(FieldsAre(970, "Title"), FieldsAre(1220, ""),
                                     FieldsAre(1470, "4"), FieldsAre(3350, "Page 2")));
  const std::vector<ZOLine> lines = PageRecords(document, 0);
  for (const ZOLine& line : lines) {
    EXPECT_EQ(line.Font, line.Text == "Title" ? style.HeaderFont : style.TextFont);
    // The page mark is centred by its six characters, (14400 - 576) / 2 = 6912; other lines start
    // at the left margin, half an inch or 720 twips.
    EXPECT_EQ(line.X, line.PageMark ? (14400 - 6 * 96) / 2 : 720);
    EXPECT_EQ(line.PageMark, &line == &lines.back());
  }
}

TEST_F(Writer, HiddenTitleLeavesItsBlankLine) {
  style.HideHeadings = true;
  Start({"Title", "", "Only with the first"});
  WriteNumbers(1);
  writer->ZOEndDoc();
  // The third heading text is missing too, as the second one is empty.
  EXPECT_THAT(PageTexts(document, 0), ElementsAre("", "1", "Page 1"));
}

TEST_F(Writer, LinesNeitherOverlapNorLeaveTheSheet) {
  // The title is now 100 high, less than a text line, yet the lines below must still be 200 apart.
  style.HeaderFont.Size = 4;
  metrics.Area.PrintHeight = 2000;
  Start({"Title"});
  WriteNumbers(3000);
  writer->ZOEndDoc();

  // 3000 numbers on 600 pages are five to a page. The footer at 1800 is 200 high and so ends
  // exactly at the sheet's 2000.
  ASSERT_EQ(document.PageCount(), 600);
  const std::vector<ZOLine> lines = PageRecords(document, 599);
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GE(lines[i].Y - lines[i - 1].Y, 200);
  EXPECT_THAT(Placed(599).back(), FieldsAre(1800, "Page 600"));
}

TEST_F(Writer, AbsurdSettingsStillGiveEveryCharacterItsPlace) {
  style.TopMargin = style.LeftMargin = 1e9;
  // Characters become 6000 wide and 12500 high on a sheet of 14400 each way, which leaves room for
  // one character a page.
  style.TextFont.Size = 500;
  Start({"Title"}).ZOPrintText("ab");
  writer->ZOEndDoc();
  ASSERT_EQ(document.PageCount(), 2);
  EXPECT_THAT(PageTexts(document, 1), ElementsAre("Title", "", "b", "Page 2"));
}

TEST(Wrapping, CutsBetweenAnyTwoCharacters) {
  const std::string full(132, 'x');
  struct Case {
    int Columns;
    Wrapping Rule;
    std::string Text;
    std::vector<std::string> Lines;
  };
  // A line ends at the page's columns or at 132 characters, whichever comes first, and what
  // follows is indented by five: with 10 columns, 17 letters split into 10, 5 and 2. An indent
  // that would leave no room is dropped. Without wrapping the text ignores the columns and is cut
  // at 132, and an empty text still gives a line.
  const std::vector<Case> cases = {
      {150, {}, full, {full}},
      {150, {}, full + "y", {full, "     y"}},
      {150, {}, "", {}},
      {10, {}, "abcdefghijklmnopq", {"abcdefghij", "     klmno", "     pq"}},
      {10, {.WrapIndent = 10}, "abcdefghijklmnopq", {"abcdefghij", "klmnopq"}},
      {150, {.WrapIndent = 140}, full + "y", {full, "y"}},
      {10, {.WrapLines = false}, full + "y", {full}},
      {10, {.WrapLines = false}, "", {""}},
  };
  for (const auto& each : cases) {
    FakeMetrics metrics;
    metrics.Area.PrintWidth = each.Columns * 96;
    ReportDocument document;
    ReportWriter writer(document, {}, metrics);
    writer.SetWrapping(each.Rule);
    writer.ZOPrintText(each.Text);
    EXPECT_THAT(PageTexts(document, 0), ElementsAreArray(each.Lines)) << each.Text;
  }
}

TEST_F(Writer, FontSamplesFillOneColumnAfterAnother) {
  metrics.Area.PrintHeight = 1000;
  FontColumns columns(Start(), {.Columns = 2, .ColumnLeft = 100, .ColumnTop = 200});
  // Two samples fit in a column and two columns on a page, so the fifth opens the next page. The
  // size is added to a name only if the name does not already end in one.
  for (const char* font : {"A", "B", "C 10", "D 12cpi", "E"}) columns.ColPrint(font, 10);
  writer->ZOEndDoc();

  EXPECT_THAT(Placed(0),
              ElementsAre(FieldsAre(400, "A 10"), FieldsAre(600, "B 10"), FieldsAre(400, "C 10"),
                          FieldsAre(600, "D 12cpi"), FieldsAre(800, "Page 1")));
  // The second column starts 4320 twips, three inches, to the right of the first at 100.
  EXPECT_EQ(PageRecords(document, 0)[2].X, 4420);
  EXPECT_EQ(PageRecords(document, 1)[0],
            (ZOLine{.Y = 400, .X = 100, .Font = {.Name = "E", .Size = 10}, .Text = "E 10"}));
}

}  // namespace
}  // namespace quilmar

/*
 * Checks the scrolling, selection and drawing of a list view over a line buffer. The fixture fills
 * the buffer before it attaches and shows the view, and a spy counts the VScroll signals. Drawing
 * is judged by pixels: RowPicture grabs one row of the screen and BlackBand finds its highlight or
 * caret. Expected positions are computed from the view's own font metrics, so they hold for
 * whatever font is in use.
 */
#include "core/ui/buffer_view.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace quilmar {
namespace {

class BufferViewTest : public testing::Test {
 protected:
  // This is more than the 65,535 that a 16-bit row number could hold, so row numbers and the
  // scroll range need a wider type.
  static constexpr int Lines = 70'000;

  BufferViewTest() {
    for (int line = 0; line < Lines; ++line) buffer.Append("Line " + std::to_string(line), 0);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(400, 200);
    view.SetBuffer(&buffer);
    view.show();
  }

  // `onScreen` counts from the top of the view, not of the buffer, and each row is taken to be
  // exactly one font height tall.
  QImage RowPicture(int onScreen) {
    const int height = view.fontMetrics().height();
    return view.viewport()
        ->grab({0, onScreen * height, view.viewport()->width(), height})
        .toImage();
  }

  /// The columns of pixels that are black from the top of a row to its bottom, as first and count.
  std::pair<int, int> BlackBand(int onScreen) {
    const QImage row = RowPicture(onScreen);
    std::pair band{0, 0};
    for (int x = 0; x < row.width(); ++x) {
      // A column is judged by its topmost pixel alone, which the letters of the test lines leave
      // white. The second number counts such columns; the first is the leftmost of them.
      if (row.pixelColor(x, 0) != Qt::black) continue;
      if (band.second++ == 0) band.first = x;
    }
    return band;
  }

  int Width(const char* text) { return view.fontMetrics().horizontalAdvance(text); }

  clsAnsiBuffer buffer;
  BufferView view;
  QSignalSpy scrolls{&view, &BufferView::VScroll};
};

TEST_F(BufferViewTest, TheTopRowStopsAtAFullLastPageAndTheCurrentRowDoesNot) {
  std::optional<int> currentWhenTold;
  // Reading ListIndex inside the signal shows that the current row is already set when listeners
  // are told.
  QObject::connect(&view, &BufferView::VScroll, [&] { currentWhenTold = view.ListIndex(); });
  view.SetTopIndex(Lines - 1);
  EXPECT_EQ(view.TopIndex(), Lines - view.Rows());
  EXPECT_EQ(currentWhenTold, Lines - 1);

  view.SetTopIndex(Lines - 2);
  // The current row moved from Lines - 1 to Lines - 2, but the top row was already at its limit,
  // so no second signal is sent.
  EXPECT_EQ(scrolls.count(), 1);

  // A taller view shows more rows, so the top row has to move back to keep the last page full,
  // while the current row stays.
  view.resize(400, 600);
  EXPECT_EQ(view.TopIndex(), Lines - view.Rows());
  EXPECT_EQ(view.ListIndex(), Lines - 2);
}

TEST_F(BufferViewTest, KeysScrollAndEachMoveIsReportedOnce) {
  const QImage second = RowPicture(1);
  // If both rows looked alike, the comparison after the key press would prove nothing.
  ASSERT_NE(RowPicture(0), second);
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(RowPicture(0), second);
  // Down moves only the top row, from 0 to 1, and leaves the current row behind; Page Down takes
  // the current row along.
  EXPECT_EQ(view.ListIndex(), 0);

  QTest::keyClick(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.TopIndex(), 1 + view.Rows());
  EXPECT_EQ(view.ListIndex(), view.TopIndex());

  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_TRUE(view.IsVisible(Lines - 1));
  EXPECT_EQ(scrolls.count(), 3);
}

TEST_F(BufferViewTest, WhileDrawingIsOffThePictureStaysAndNothingIsReported) {
  const QImage first = RowPicture(0);
  view.SetRedraw(false);
  view.SetTopIndex(500);
  EXPECT_EQ(RowPicture(0), first);
  EXPECT_EQ(scrolls.count(), 0);

  // This draws once although drawing remains switched off, as the last check confirms.
  view.ForceRefresh();
  EXPECT_NE(RowPicture(0), first);
  EXPECT_FALSE(view.Redraw());
}

TEST_F(BufferViewTest, AnotherBufferStartsAtItsTopWithNothingSelected) {
  view.SetSelected(1);
  view.SetTopIndex(500);
  clsAnsiBuffer other;
  other.Load("a\nb\n");
  view.SetBuffer(&other);
  // Two lines fit on one page, so there is nothing to scroll.
  EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
  EXPECT_FALSE(view.Selected(1));
  // The one signal comes from SetTopIndex(500); the jump back to the top for a new buffer is not
  // reported.
  EXPECT_EQ(scrolls.count(), 1);

  view.SetBuffer(nullptr);
  EXPECT_EQ(view.ListIndex(), std::nullopt);
}

TEST_F(BufferViewTest, ALargerFontDrawsFewerAndTallerRows) {
  const int rows = view.Rows();
  QFont font = view.font();
  font.setPointSize(24);
  view.setFont(font);
  EXPECT_LT(view.Rows(), rows);
  EXPECT_EQ(view.verticalScrollBar()->maximum(), Lines - view.Rows());

  const QImage second = RowPicture(1);
  view.SetTopIndex(1);
  EXPECT_EQ(RowPicture(0), second);
}

TEST_F(BufferViewTest, ReadOnlyHighlightsOneWholeRowHoweverFarItIsScrolled) {
  view.SetSelected(3);
  // In a read-only view this replaces the selection of row 3 instead of adding to it.
  view.SetSelected(5);
  view.horizontalScrollBar()->setValue(1000);
  EXPECT_EQ(view.horizontalScrollBar()->value(), 400);
  // Even at the far right of the range the highlight fills the whole viewport, because it does not
  // depend on the length of the text.
  EXPECT_EQ(BlackBand(5), std::pair(0, view.viewport()->width()));
  EXPECT_EQ(BlackBand(3).second, 0);

  view.ClearRows(4, 6);
  EXPECT_EQ(BlackBand(5).second, 0);
}

TEST_F(BufferViewTest, TheHorizontalRangeReachesTheEndOfTheLongestLine) {
  QScrollBar& bar = *view.horizontalScrollBar();
  // Short lines still give a range of 400. It grows when a line needs more and falls back to 400
  // once the long lines are shortened.
  EXPECT_EQ(bar.maximum(), 400);
  // The range plus the visible width is the farthest pixel that scrolling can show, which should
  // equal the drawn width of the longest line.
  const auto reach = [&] { return bar.maximum() + view.viewport()->width(); };
  const auto drawnWidth = [&](const std::string& text) {
    return view.fontMetrics().size(Qt::TextExpandTabs, QString::fromStdString(text)).width();
  };

  const std::string longLine = std::string(120, 'W') + "\t" + std::string(30, 'i') + "END";
  buffer.SetList(Lines / 2, longLine);
  view.Refresh();
  EXPECT_NEAR(reach(), drawnWidth(longLine), 2);
  view.SetLineNumbers(true);
  // The number drawn before the line is its zero-based index, 70,000 / 2 = 35000, and its width
  // adds to the range.
  EXPECT_NEAR(reach(), drawnWidth("35000 " + longLine), 2);

  // Its last character stands at the right edge of the view.
  view.SetTopIndex(Lines / 2);
  bar.setValue(bar.maximum());
  const QImage row = RowPicture(0);
  const int endWidth = Width("END");
  const auto inked = [&](int left, int right) {
    for (int x = left; x < right; ++x) {
      for (int y = 0; y < row.height(); ++y) {
        if (row.pixelColor(x, y) != Qt::white) return true;
      }
    }
    return false;
  };
  // Any ink in the last strip, as wide as "END", shows that the range does not stop short of the
  // text.
  EXPECT_TRUE(inked(row.width() - endWidth, row.width()));

  // More bytes of narrow letters reach less far; the mark of a deleted row counts too.
  buffer.SetList(Lines / 4, std::string(400, 'i'));
  view.Refresh();
  EXPECT_NEAR(reach(), drawnWidth("35000 " + longLine), 2);
  const std::string deleted = std::string(140, 'W');
  buffer.SetList(Lines / 3, deleted);
  buffer.SetDeleted(Lines / 3, true);
  view.Refresh();
  EXPECT_NEAR(reach(), drawnWidth("23333 **deleted**" + deleted), 2);

  view.SetLineNumbers(false);
  buffer.SetList(Lines / 3, "short");
  buffer.SetList(Lines / 4, "short");
  buffer.SetList(Lines / 2, "short");
  view.Refresh();
  EXPECT_EQ(bar.maximum(), 400);
}

TEST_F(BufferViewTest, AnEditableViewMarksTheSelectedCharactersOrElseTheCaret) {
  view.SetReadOnly(false);
  view.SetLineNumbers(true);
  view.Cursor().CollapseTo({2, 5});
  // Column 5 lies behind the five characters "Line ", and the line number 0002 with its space is
  // drawn before them. The caret is one pixel wide.
  EXPECT_NEAR(BlackBand(2).first, Width("0002 Line "), 1);
  EXPECT_EQ(BlackBand(2).second, 1);

  view.Cursor().Start = {2, 1};
  // The end column belongs to the selection: 1 to 3 marks the three letters "ine".
  view.Cursor().End = {2, 3};
  view.SetSelected(2);
  EXPECT_NEAR(BlackBand(2).first, Width("0002 L"), 1);
  EXPECT_NEAR(BlackBand(2).second, Width("ine"), 1);
}

}  // namespace
}  // namespace quilmar

/*
 * Draws text on an off-screen surface and compares what a widget shows once it is copied there.
 * Each picture is taken by grab(), which runs paintEvent and so Blt. The surface keeps its drawing
 * between calls, so the steps of a test build on each other.
 */
#include "platform/ui/memory_dc.h"

#include <QWidget>

#include <gmock/gmock.h>

namespace quilmar {
namespace {

/// A canvas of four rows.
class MemorySurface : public QWidget, public testing::Test {
 protected:
  MemorySurface() {
    resize(100, 4 * row_);
    surface_.Canvas(*this);
  }

  void paintEvent(QPaintEvent* /*event*/) override { surface_.Blt(); }

  QImage Shown() { return grab().toImage(); }

  QImage ShownFor(const QString& text) {
    surface_.DrawText(text);
    return Shown();
  }

  int row_ = fontMetrics().height();
  clsMemoryDC surface_;
};

TEST_F(MemorySurface, ShowsTheBandAtTheOffset) {
  const QString text(40, 'W');
  const QImage unscrolled = ShownFor(text);
  surface_.SetXPos(33);
  const QImage scrolled = ShownFor(text);
  EXPECT_NE(scrolled, unscrolled);
  EXPECT_EQ(scrolled.copy(0, 0, 67, row_), unscrolled.copy(33, 0, 67, row_));
  // The 33 columns uncovered on the right hold more text, unlike the empty third row, so the
  // surface has to be wider than the widget.
  EXPECT_NE(scrolled.copy(67, 0, 33, row_), scrolled.copy(67, 2 * row_, 33, row_));
}

TEST_F(MemorySurface, HighlightsInvertBeyondTheMargin) {
  const QImage before = ShownFor("\r\ntext to invert");
  surface_.SetLmargin(10);
  surface_.HiLite(0, 0, 20, 2 * row_);
  // The margin shifts the 20 columns to 10 through 29.
  EXPECT_EQ(Shown().pixelColor(9, 0), Qt::white);
  EXPECT_EQ(Shown().pixelColor(29, 0), Qt::black);
  surface_.HiLite(0, 0, 20, 2 * row_);
  EXPECT_EQ(Shown(), before);
}

TEST_F(MemorySurface, ScrollingMovesRowsAndClearsTheLast) {
  const QImage up = ShownFor("b\r\nc\r\nd");
  const QImage down = ShownFor("b\r\nb\r\nc");
  const QImage full = ShownFor("a\r\nb\r\nc\r\nd");
  surface_.VscrollDC(0);
  EXPECT_EQ(Shown(), full);
  surface_.VscrollDC(row_);
  EXPECT_EQ(Shown(), up);
  // Scrolling down leaves row 0 as it was, hence b twice, and clears the last row here too, so d
  // is gone.
  surface_.VscrollDC(-row_);
  EXPECT_EQ(Shown(), down);
}

TEST_F(MemorySurface, DrawsNothingOnceDestroyed) {
  surface_.DestroyDC();
  const QImage bare = Shown();
  surface_.HiLite(0, 0, 20, 20);
  surface_.VscrollDC(row_);
  EXPECT_EQ(ShownFor("text"), bare);
}

}  // namespace
}  // namespace quilmar

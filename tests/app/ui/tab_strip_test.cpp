/*
 * Checks the tab strip by clicking at fixed points and looking at single pixels of what it draws.
 * All tests use one strip of four equal slots with a small page widget inside, and vary only its
 * style. Clicks show where a tab reacts, pixels show where its edges run, and the position of the
 * page shows how far the strip pushed it.
 */
#include "app/ui/tab_strip.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quilmar {
namespace {

/// Four slots of 100 pixels, of which two have a caption.
class TwoTabs : public clsTabLite {
 public:
  // The page gets its place before Show is called, since the tests measure how far the strip moves
  // it from (10, 30).
  explicit TwoTabs(const TabStyle& style) : clsTabLite(style), Page(this) {
    resize(402, 120);
    Page.setGeometry(10, 30, 20, 20);
    SetTabs(4);
    AddItem("One");
    AddItem("Two");
    Init();
    Show();
  }

  void Click(QPoint place) { QTest::mouseClick(this, Qt::LeftButton, {}, place); }
  bool IsBlack(QPoint place) { return grab().toImage().pixelColor(place) == Qt::black; }

  // Both a member and a child widget. Members are destroyed before the base class, and a widget
  // leaves its parent when destroyed, so the strip does not delete it a second time.
  QWidget Page;
};

TEST(TabStrip, OnlyAClickOnAnotherSlotChangesTheTab) {
  TwoTabs strip({});
  const QSignalSpy selections(&strip, &clsTabLite::TabSelect);
  // Column 99 still belongs to the first slot, which is active already, and row 20 is just below
  // the tabs, whose last row is 19.
  strip.Click({99, 10});
  strip.Click({150, 20});
  EXPECT_EQ(selections.count(), 0);

  // The third slot has no caption, yet the strip itself selects it.
  strip.Click({250, 19});
  EXPECT_EQ(strip.ActiveTab(), 2);
  EXPECT_EQ(selections.count(), 1);
}

TEST(TabStrip, PageEdgeOpensUnderTheActiveTab) {
  TwoTabs strip({.ThreeD = true, .BevelWidth = 1});
  strip.Click({150, 10});
  // The page's edge runs along row 19 under the first tab and is broken under the active second
  // one. Row 1 shows the top edge of a tab, and an empty slot has none.
  EXPECT_TRUE(strip.IsBlack({10, 19}));
  EXPECT_FALSE(strip.IsBlack({110, 19}));
  EXPECT_TRUE(strip.IsBlack({110, 1}));
  EXPECT_FALSE(strip.IsBlack({210, 1}));
}

TEST(TabStrip, InvertedTabsHangFromTheBottom) {
  TwoTabs strip({.Fat = true, .Invert = true});
  strip.Click({150, 10});
  // Inverted tabs take up the bottom 20 of the 120 rows, so the top no longer reacts.
  EXPECT_EQ(strip.ActiveTab(), 0);
  strip.Click({150, 110});
  EXPECT_EQ(strip.ActiveTab(), 1);
  EXPECT_TRUE(strip.IsBlack({10, 100}));
  EXPECT_EQ(strip.Page.pos(), QPoint(10, 21));
}

TEST(TabStrip, HiddenTabsAreNeitherDrawnNorClicked) {
  TwoTabs strip({.HideTabs = true});
  strip.Click({150, 10});
  EXPECT_EQ(strip.ActiveTab(), 0);
  EXPECT_FALSE(strip.IsBlack({10, 1}));
}

TEST(TabStrip, ShowingAgainDoesNotMoveThePagesFurther) {
  TwoTabs strip({.TabHeight = 14});
  strip.Shift(5, 5);
  // The constructor has shown the strip once already, so this is the second time. The page started
  // at (10, 30) and ends at (10, 37).
  strip.Show();
  EXPECT_EQ(strip.Page.pos(), QPoint(10, 37));
}

}  // namespace
}  // namespace quilmar

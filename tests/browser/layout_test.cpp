/*
 * Checks the arithmetic that places the browser's three panels and two bars, and that stretches
 * controls with their form. Arranged lays out an area of 600 by 500 from hidden flags and stored
 * shares, and the tests compare the resulting boxes. A drag goes through Drag and then Release,
 * after which Share gives the fraction to store. The stretch test is apart from this and works
 * from a control's designed box and its tag.
 */
#include <gmock/gmock.h>

#include "browser/panel_layout.h"
#include "browser/stretch.h"

namespace quilmar {

// Lets a failed comparison print a box as "0,0 200x500". It stands outside the unnamed namespace
// because GoogleTest finds it by the namespace of Box.
static void PrintTo(const Box& box, std::ostream* out) {
  *out << box.Left << ',' << box.Top << ' ' << box.Width << 'x' << box.Height;
}

namespace {

PanelLayout Arranged(PanelState state = {}, Fractions stored = {}) {
  PanelLayout layout;
  layout.Arrange({600, 500}, state, stored);
  return layout;
}

TEST(Layout, FallsBackToAThirdAndThreeFifths) {
  // A share must lie strictly between 0 and 1 to be used. The parts and the bar of 7 fill the area
  // exactly: 200 + 7 + 393 is 600, and 296 + 7 + 197 is 500.
  for (const double unusable : {0.0, 1.0, -0.5}) {
    const PanelGeometry panels = Arranged({}, {unusable, unusable}).Geometry();
    EXPECT_EQ(panels.Selection, (Box{0, 0, 200, 500}));
    EXPECT_EQ(panels.VerticalBar, (Box{200, 0, 7, 500}));
    EXPECT_EQ(panels.Reference, (Box{207, 0, 393, 296}));
    EXPECT_EQ(panels.HorizontalBar, (Box{207, 296, 393, 7}));
    EXPECT_EQ(panels.Source, (Box{207, 303, 393, 197}));
  }
}

TEST(Layout, KeepsStoredSharesWithinBounds) {
  // Heights stay between 120 and 380, which is 120 short of the full 500. A half gives 250, while
  // 0.75 would be 375 and is taken to the limit.
  for (const auto& [share, height] : {std::pair{0.5, 250}, {0.01, 120}, {0.75, 380}, {0.99, 380}}) {
    EXPECT_EQ(Arranged({}, {.Panel2Height = share}).Geometry().Reference.Height, height) << share;
  }
  EXPECT_EQ(Arranged({}, {.Panel1Width = 0.1}).Geometry().Selection->Width, 168);
  EXPECT_EQ(Arranged({}, {.Panel1Width = 0.999}).Geometry().Selection->Width, 432);
  // The width stops at 432, which leaves 600 - 432 - 7 = 161 for the reference panel.
  EXPECT_EQ(Arranged({}, {.Panel1Width = 0.75}).Geometry().Reference.Width, 161);
}

TEST(Layout, HiddenPanelsGiveUpTheirRoomButNotTheirShare) {
  const PanelLayout noSelection = Arranged({.HidePanel1 = true});
  EXPECT_EQ(noSelection.Geometry().HorizontalBar, (Box{0, 296, 600, 7}));
  // Without the selection panel there is no vertical divide, and an empty share tells the caller
  // that there is nothing to store.
  EXPECT_EQ(noSelection.Share(Direction::Vertical), std::nullopt);
  EXPECT_EQ(Arranged({.HidePanel3 = true}).Geometry().Reference, (Box{207, 0, 393, 500}));
  // The reference panel fills the area even when all three flags are set, so the browser is never
  // left blank.
  EXPECT_EQ(Arranged({true, true, true}).Geometry().Reference, (Box{0, 0, 600, 500}));
}

TEST(Layout, SourceLineViewPutsTheSourceOnTheLeft) {
  // The stored shares have no say in this view: the source gets two thirds of the width, 400 of
  // 600, and not a tenth or nine tenths.
  const PanelGeometry panels = Arranged({false, true, true}, {0.1, 0.9}).Geometry();
  EXPECT_EQ(panels.Source, (Box{0, 0, 400, 500}));
  EXPECT_EQ(panels.Selection, (Box{407, 253, 193, 247}));
}

TEST(Layout, PanelsWaitForTheEndOfADragThatStopsShortOfTheEdges) {
  PanelLayout layout = Arranged();
  layout.Drag(Direction::Vertical, -500);
  EXPECT_EQ(layout.Geometry().VerticalBar->Left, 168);
  layout.Drag(Direction::Vertical, 900);
  // The bars show the drag at once, and the horizontal one already starts at 432 + 7. The
  // selection panel keeps its 200 until Release.
  EXPECT_EQ(layout.Geometry().HorizontalBar->Left, 439);
  EXPECT_EQ(layout.Geometry().Selection->Width, 200);
  layout.Release(Direction::Vertical);
  EXPECT_EQ(layout.Geometry().Reference, (Box{439, 0, 161, 296}));

  layout.Drag(Direction::Horizontal, 900);
  layout.Release(Direction::Horizontal);
  // The bar stops at 380 of 500, hence 0.76.
  EXPECT_EQ(layout.Share(Direction::Horizontal), 0.76);
}

TEST(Layout, DivideCanFollowAtOnceAndKeepsItsShareWhenMoved) {
  Divide divide(Direction::Vertical, 0);
  divide.Defer = false;
  divide.NewDivide({0, 0, 400, 50}, 50);
  divide.MouseMove(53, {400, 50});
  divide.Move({10, 0, 800, 50});
  // The divide keeps its fraction and not its pixels: a quarter of the new 800 is 200.
  EXPECT_EQ(divide.CN1(), (Box{10, 0, 200, 50}));
}

TEST(Stretch, EachKindHeedsItsOwnKeywords) {
  struct Case {
    ControlKind Kind{};
    std::string_view Tag;
    Box Expected;
  };
  const Box designed{10, 20, 50, 30};
  const std::vector<Case> cases = {
      {ControlKind::Other, "", {30, 80, 150, 120}},
      {ControlKind::Other, "Top=48 MaxHeight MaxWid", {30, 48, 270, 352}},
      {ControlKind::Other, "AlignRight", {250, 80, 150, 120}},
      {ControlKind::Other, "Top=1 SkipResize", designed},
      {ControlKind::ListBox, "Top=130 HeightMinus=20", {10, 130, 290, 250}},
      {ControlKind::ListBox, "Ignore", designed},
      {ControlKind::CommandButton, "Top=2 Width=65 AlignRight", {235, 2, 65, 30}},
      {ControlKind::Label, "FixLeft AlignRight", {10, 80, 290, 30}},
      {ControlKind::ComboBox, "Top= Left=35 MaxWidth", {35, 35, 265, 30}},
      {ControlKind::MultiLineTextBox, "Width=5", {30, 80, 150, 120}},
      {ControlKind::VScrollBar, "Top=1", {30, 80, 50, 120}},
      {ControlKind::Image, "FixTop FixHeight", {30, 20, 150, 30}},
  };
  // The form grows from 100 by 100 to 300 by 400, so an untagged control has its left and width
  // times 3 and its top and height times 4. Keywords replace single figures: with Top=130 and
  // HeightMinus=20 the list box is 400 - 130 - 20 = 250 high. A keyword that a kind does not heed,
  // such as Width=5 on the text box, changes nothing.
  const ControlRatio ratio = MeasureControl(designed, {100, 100});
  for (const Case& test : cases) {
    EXPECT_EQ(Stretch(test.Kind, test.Tag, ratio, designed, {300, 400}), test.Expected) << test.Tag;
  }
}

}  // namespace
}  // namespace quilmar

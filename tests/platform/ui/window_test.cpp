/*
 * Checks twip conversion and the placing and stacking of real windows.
 */
#include "platform/ui/window.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>

#include "platform/ui/geometry.h"

namespace quilmar {
namespace {

TEST(Geometry, TwipsGoToTheNearestPixelAndAWindowCountsItsFrame) {
  // A pixel is 15 twips: -8 / 15 = -0.53 gives -1, -7 / 15 = -0.47 gives 0, and 22 / 15 = 1.47
  // gives 1.
  EXPECT_EQ(RectFromTwips(-8, -7, 22, 23), QRect(-1, 0, 1, 2));
  // 6120 / 15 = 408 and 3405 / 15 = 227, so the frame takes 8 and 27 pixels.
  EXPECT_EQ(WindowSizeFromTwips(6120, 3405), QSize(400, 200));
  EXPECT_EQ(TwipsFromWindowSize({400, 200}), QSize(6120, 3405));
}

TEST(Window, IsCentredEvenWhenLargerThanTheScreen) {
  QWidget window;
  window.show();
  const QRect area = window.screen()->availableGeometry();
  for (const QSize size : {QSize(200, 100), area.size() + QSize(100, 100)}) {
    window.resize(size);
    CenterInWorkArea(window);
    // Two pixels allow for the rounding of both centres.
    EXPECT_LE((window.frameGeometry().center() - area.center()).manhattanLength(), 2);
    EXPECT_EQ(window.size(), size);
  }
}

TEST(Window, StaysOnTopOnlyWhileAsked) {
  QWidget window;
  const auto staysOnTop = [&] {
    return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
  };
  SetTopMost(window, Stacking::TopMost);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(staysOnTop());
  SetTopMost(window, Stacking::Normal);
  SetTopMost(window, Stacking::Top);
  // Qt hides a widget whose window flags change, so it must have been shown again.
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(staysOnTop());
}

}  // namespace
}  // namespace quilmar

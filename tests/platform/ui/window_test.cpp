#include "platform/ui/window.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <gmock/gmock.h>

#include "platform/ui/geometry.h"

namespace quilmar {
namespace {

TEST(Geometry, TwipsGoToTheNearestPixelAndAWindowCountsItsFrame) {
  EXPECT_EQ(RectFromTwips(-8, -7, 22, 23), QRect(-1, 0, 1, 2));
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
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(staysOnTop());
}

TEST(Window, ReliefPutsTheHighlightOnOneSideBehindTheCaption) {
  QWidget screen;
  QLabel label("Processing", &screen);
  QLabel highlight(&screen);
  QLabel face(&screen);
  label.setGeometry(10, 10, 80, 20);
  Label3D(label, highlight, face, "", Relief::Engraved);
  EXPECT_EQ(highlight.geometry(), QRect(9, 9, 80, 20));
  EXPECT_EQ(face.pos(), QPoint(11, 11));
  EXPECT_EQ(face.text(), "Processing");
  EXPECT_EQ(screen.children().back(), &label);
  Label3D(label, highlight, face, "Done", Relief::Embossed);
  EXPECT_EQ(highlight.pos(), QPoint(11, 11));
  EXPECT_EQ(highlight.text(), "Done");
}

TEST(Window, ALineLeavesOutItsEndPoint) {
  QImage image(5, 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawLine(painter, 3, 0, 0, 0);
  std::string row;
  for (int x = 0; x < image.width(); ++x) row += image.pixelColor(x, 0) == Qt::white ? '.' : '#';
  EXPECT_EQ(row, ".###.");
}

}  // namespace
}  // namespace quilmar

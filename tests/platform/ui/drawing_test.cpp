#include "platform/ui/drawing.h"

#include <QLabel>
#include <QPainter>

#include <gmock/gmock.h>

namespace quilmar {
namespace {

TEST(Drawing, ReliefPutsTheHighlightOnOneSideBehindTheCaption) {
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

TEST(Drawing, ALineLeavesOutItsEndPoint) {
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

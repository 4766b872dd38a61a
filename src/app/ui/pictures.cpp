/*
 * Paints one emblem in code, for the icon at several sizes and for a framed widget. DrawEmblem
 * maps a square of 100 units onto the target, then lays down the background, the page and the
 * quill, each over the last. The widget keeps no picture and paints the emblem anew at its current
 * size.
 */
#include "app/ui/pictures.h"

#include <array>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quilmar {
namespace {

/// Everything is drawn on a square of this many units.
constexpr int Side = 100;

constexpr QColor SkyTop(0x3A, 0x6E, 0xD0);
constexpr QColor SkyBottom(0x14, 0x24, 0x6E);
constexpr QColor Paper(0xFB, 0xFA, 0xF4);
constexpr QColor Print(0x9A, 0xA5, 0xBD);
constexpr QColor Ink(0x14, 0x24, 0x6E);
constexpr QColor Mark(0xD9, 0x48, 0x2B);
constexpr QColor Feather(0xFF, 0xC8, 0x4A);

// The width is in units of the square and shrinks with it: 3.5 units are 0.56 of a pixel in an
// icon of 16.
QPen RoundPen(const QColor& color, double width) {
  return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void DrawPage(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Paper);
  painter.drawRoundedRect(QRectF(11, 14, 58, 74), 3, 3);

  struct Line {
    int Indent;
    int Length;
    bool Linked;
  };
  constexpr std::array<Line, 6> Lines = {{{0, 22, true},
                                          {5, 26, false},
                                          {5, 16, true},
                                          {5, 20, false},
                                          {5, 10, true},
                                          {0, 12, false}}};
  // The six lines stand 10 units apart, from 26 to 76, on a page that ends at 88.
  int y = 26;
  for (const Line& line : Lines) {
    const int left = 26 + line.Indent;
    painter.setPen(RoundPen(line.Linked ? Mark : Print, 3.5));
    painter.drawLine(left, y, left + line.Length, y);
    if (line.Linked) {
      painter.setPen(RoundPen(Mark, 1.5));
      // A link runs left to x = 18 and up to the first line's height, so the links share one
      // upright. For the first line, already at 26, only the level part is left.
      painter.drawPolyline(QPolygon({{left, y}, {18, y}, {18, 26}}));
    }
    y += 10;
  }
}

void DrawQuill(QPainter& painter) {
  // The outline ends where it starts, at (56, 66), and the two straight pieces cut a notch in its
  // right side.
  QPainterPath vane({56, 66});
  vane.cubicTo(52, 42, 68, 16, 93, 7);
  vane.cubicTo(94, 20, 91, 30, 86, 39);
  vane.lineTo(78, 41);
  vane.lineTo(83, 45);
  vane.cubicTo(76, 56, 67, 63, 56, 66);
  painter.setPen(RoundPen(Ink, 1.2));
  painter.setBrush(Feather);
  painter.drawPath(vane);

  QPainterPath shaft({48, 80});
  shaft.quadTo(62, 48, 84, 20);
  painter.strokePath(shaft, RoundPen(Ink, 2));
}

void DrawEmblem(QPainter& painter, const QRect& place, double cornerRadius) {
  painter.setRenderHint(QPainter::Antialiasing);
  // The painter's transform is not put back, so whatever a caller draws in its own coordinates has
  // to come before this.
  painter.translate(place.topLeft());
  painter.scale(static_cast<double>(place.width()) / Side,
                static_cast<double>(place.height()) / Side);

  QLinearGradient sky(0, 0, 0, Side);
  sky.setColorAt(0, SkyTop);
  sky.setColorAt(1, SkyBottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(QRectF(0, 0, Side, Side), cornerRadius, cornerRadius);

  DrawPage(painter);
  DrawQuill(painter);
}

QPixmap IconOfSize(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's content is undefined, and the rounded corners leave some of it uncovered.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawEmblem(painter, pixmap.rect(), 14);
  return pixmap;
}

}  // namespace

QIcon ProductIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 128}) icon.addPixmap(IconOfSize(size));
  return icon;
}

WizardPicture::WizardPicture(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void WizardPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  DrawEmblem(painter, contentsRect(), 0);
}

}  // namespace quilmar

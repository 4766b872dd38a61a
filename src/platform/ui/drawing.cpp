/*
 * Builds text relief from stacked labels, draws lines without their last pixel, and maps system
 * colour numbers to the application's palette. The relief takes its colours from that same
 * mapping, so it follows the palette in force when it is applied.
 */
#include "platform/ui/drawing.h"

#include <algorithm>
#include <cstdlib>

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

namespace quilmar {
namespace {

// Reads the label's text and size as they are now, so the label must be final before this runs.
// The two must be siblings for the move and the stacking to fit.
void PutBehind(QLabel& label, QLabel& copy, SystemColor color, int offset) {
  copy.setText(label.text());
  copy.setAutoFillBackground(label.autoFillBackground());
  SetTextColor(copy, SysColor(color));
  copy.resize(label.size());
  if (offset != 0) {
    copy.move(label.pos() + QPoint(offset, offset));
    copy.stackUnder(&label);
  }
  copy.show();
}

}  // namespace

void Label3D(QLabel& label, QLabel& highlight, QLabel& face, const QString& caption,
             Relief relief) {
  if (!caption.isEmpty()) label.setText(caption);
  SetTextColor(label, SysColor(SystemColor::ButtonText));
  const int depth = relief == Relief::Flat ? 0 : 1;
  // Embossed puts the highlight at +1 and the face at -1 on both axes; Engraved swaps them.
  const int offset = relief == Relief::Engraved ? -depth : depth;
  PutBehind(label, face, SystemColor::ButtonFace, -offset);
  PutBehind(label, highlight, SystemColor::ButtonHighlight, offset);
  label.show();
}

void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  if (steps == 0) return;
  const QPoint from(x1, y1);
  // From (0,0) to (10,0) there are 10 steps, so the last pixel is (9,0). A single step leaves only
  // the start, which is drawn as a point.
  const QPoint last = from + QPoint(x2 - x1, y2 - y1) * (steps - 1) / steps;
  if (last == from) {
    painter.drawPoint(from);
  } else {
    painter.drawLine(from, last);
  }
}

QColor SysColor(SystemColor color) {
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case SystemColor::Window: return palette.color(QPalette::Base);
    case SystemColor::WindowText: return palette.color(QPalette::Text);
    case SystemColor::Highlight: return palette.color(QPalette::Highlight);
    case SystemColor::HighlightText: return palette.color(QPalette::HighlightedText);
    case SystemColor::ButtonFace: return palette.color(QPalette::Button);
    case SystemColor::AppWorkspace:
    case SystemColor::ButtonShadow: return palette.color(QPalette::Dark);
    case SystemColor::GrayText: return palette.color(QPalette::Disabled, QPalette::Text);
    case SystemColor::ButtonText: return palette.color(QPalette::ButtonText);
    case SystemColor::ButtonHighlight: return palette.color(QPalette::Light);
    case SystemColor::DarkShadow: return palette.color(QPalette::Shadow);
    case SystemColor::ButtonLight: return palette.color(QPalette::Midlight);
  }
  // Reached only by a number outside the enumeration; the colour is then invalid.
  return {};
}

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  // Widgets differ in the role they draw text with, so the widget is asked for its own.
  palette.setColor(widget.foregroundRole(), color);
  widget.setPalette(palette);
}

}  // namespace quilmar

#include "platform/ui/window.h"

#include <algorithm>
#include <cstdlib>

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/ui/geometry.h"

namespace quilmar {
namespace {

/// What the frame adds to the window's size. Until the window is shown that can only be assumed.
QSize FrameAround(const QWidget& window) {
  if (window.isVisible()) return window.frameSize() - window.size();
  return SizeFromTwips(FrameWidthTwips, FrameHeightTwips);
}

void KeepOnTop(QWidget& window, bool on) {
  // QWidget::setWindowFlag would hide the window, and end a dialog's event loop with that.
  window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, on));
  if (QWindow* handle = window.windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

void ShowWithoutActivating(QWidget& window) {
  const bool before = window.testAttribute(Qt::WA_ShowWithoutActivating);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.show();
  window.setAttribute(Qt::WA_ShowWithoutActivating, before);
}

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

void CenterInWorkArea(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize spare = area.size() - window.size() - FrameAround(window);
  window.move(area.left() + spare.width() / 2, area.top() + spare.height() / 2);
}

void FillWorkArea(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window.resize(area.size() - FrameAround(window));
  window.move(area.topLeft());
}

void SetTopMost(QWidget& window, Stacking stacking) {
  if (stacking != Stacking::Top) KeepOnTop(window, stacking == Stacking::TopMost);
  if (!window.isVisible()) ShowWithoutActivating(window);
  if (stacking != Stacking::Normal) window.raise();
}

void Label3D(QLabel& label, QLabel& highlight, QLabel& face, const QString& caption,
             Relief relief) {
  if (!caption.isEmpty()) label.setText(caption);
  SetTextColor(label, SysColor(SystemColor::ButtonText));
  const int depth = relief == Relief::Flat ? 0 : 1;
  const int offset = relief == Relief::Engraved ? -depth : depth;
  PutBehind(label, face, SystemColor::ButtonFace, -offset);
  PutBehind(label, highlight, SystemColor::ButtonHighlight, offset);
  label.show();
}

int RightEdge(const QWidget& widget) { return widget.x() + widget.width(); }

int BottomEdge(const QWidget& widget) { return widget.y() + widget.height(); }

void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  if (steps == 0) return;
  const QPoint from(x1, y1);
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
  return {};
}

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(widget.foregroundRole(), color);
  widget.setPalette(palette);
}

}  // namespace quilmar

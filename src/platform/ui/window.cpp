/*
 * Places windows within the part of the screen that panels leave free, and sets their stacking.
 * Qt's `resize` leaves out the frame while `move` places its corner, so both placements allow for
 * the frame separately. Without a screen they leave the window as it is.
 */
#include "platform/ui/window.h"

#include <QScreen>
#include <QWidget>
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
  // The call above changes only the widget's own record, so a native window that already exists
  // has to be told too.
  if (QWindow* handle = window.windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

void ShowWithoutActivating(QWidget& window) {
  // The attribute is put back afterwards, so that a later `show()` activates the window or not as
  // before.
  const bool before = window.testAttribute(Qt::WA_ShowWithoutActivating);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.show();
  window.setAttribute(Qt::WA_ShowWithoutActivating, before);
}

}  // namespace

void CenterInWorkArea(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // In an area 1000 wide, a window of 600 with a frame of 10 leaves 390 and starts 195 from the
  // left. A window too large for the area sticks out on both sides alike.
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
  // `Top` leaves the flag alone and only raises the window. The flag is set before showing, so a
  // hidden window appears with it already in force.
  if (stacking != Stacking::Top) KeepOnTop(window, stacking == Stacking::TopMost);
  if (!window.isVisible()) ShowWithoutActivating(window);
  if (stacking != Stacking::Normal) window.raise();
}

// One past the last pixel: x of 10 and width of 100 give 110, where `QRect::right()` would give
// 109.
int RightEdge(const QWidget& widget) { return widget.x() + widget.width(); }

int BottomEdge(const QWidget& widget) { return widget.y() + widget.height(); }

}  // namespace quilmar

/*
 * Keeps an off-screen picture of a canvas widget, which text, highlights and lines are drawn into
 * and which is then copied to the widget. A canvas has to be set first; its size, font and colours
 * shape the surface. Scrolling moves pixels that are already drawn, so that only the uncovered
 * part needs drawing again.
 */
#include "platform/ui/memory_dc.h"

#include <algorithm>

#include <QPainter>
#include <QWidget>

#include "platform/ui/drawing.h"

namespace quilmar {
namespace {

constexpr int PlainText = Qt::AlignLeft | Qt::TextExpandTabs | Qt::TextDontClip;

}  // namespace

template <typename Drawing>
void clsMemoryDC::Paint(Drawing drawing) {
  if (surface_.isNull()) return;
  QPainter painter(&surface_);
  painter.setFont(font_);
  painter.setPen(textColor_);
  painter.setBackground(backColor_);
  drawing(painter);
}

void clsMemoryDC::Canvas(QWidget& canvas) {
  // Only the address is kept, so the widget must outlive its use here or `DestroyDC` must come
  // first.
  canvas_ = &canvas;
  RefreshDC();
}

void clsMemoryDC::DestroyDC() {
  canvas_ = nullptr;
  surface_ = QPixmap();
}

QSize clsMemoryDC::WantedSize() const {
  // In device pixels, and wider than the canvas by the horizontal scroll offset: 300 wide,
  // scrolled by 50, at ratio 2 gives 700.
  return (canvas_->size() + QSize(xPos_, 0)) * canvas_->devicePixelRatio();
}

void clsMemoryDC::RefreshDC() {
  if (!Created()) return;
  surface_ = QPixmap(WantedSize());
  surface_.setDevicePixelRatio(canvas_->devicePixelRatio());
  RefreshFont();
  textColor_ = canvas_->palette().color(canvas_->foregroundRole());
  backColor_ = canvas_->palette().color(canvas_->backgroundRole());
  // A new pixmap's content is undefined until it is filled.
  ClearDC();
}

QPixmap& clsMemoryDC::MemoryDC() {
  // Replaces the surface, so anything drawn before is lost and the caller gets a blank one.
  RefreshDC();
  return surface_;
}

void clsMemoryDC::RefreshFont() {
  if (Created()) font_ = canvas_->font();
}

void clsMemoryDC::ClearDC() { surface_.fill(Qt::white); }

void clsMemoryDC::DrawText(const QString& text) {
  if (!Created()) return;
  if (surface_.size() == WantedSize()) {
    // Reusing the surface also keeps the font and colours read earlier; only `RefreshDC` reads
    // them all again.
    ClearDC();
  } else {
    RefreshDC();
  }
  Paint([&](QPainter& painter) {
    // Row by row, because Qt's own line spacing is not the height that scrolling counts in.
    QRect row(0, 0, canvas_->width() + xPos_, painter.fontMetrics().height());
    for (const QString& line : text.split("\r\n")) {
      painter.drawText(row, PlainText | Qt::TextSingleLine, line);
      row.translate(0, row.height());
    }
  });
}

// The order of the edges is left, right, top, bottom, unlike in `HiLite`. The area is blanked
// first, and no left margin is added.
void clsMemoryDC::DrawItem(const QString& text, int left, int right, int top, int bottom) {
  Paint([&](QPainter& painter) {
    const QRect area(left, top, right - left, bottom - top);
    painter.fillRect(area, Qt::white);
    painter.drawText(area, PlainText | Qt::TextSingleLine | Qt::AlignVCenter, text);
  });
}

void clsMemoryDC::HiLite(int left, int top, int right, int bottom) {
  Paint([&](QPainter& painter) {
    // Difference with white inverts each pixel, so a second call with the same rectangle takes the
    // highlight off again.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(lmargin_ + left, top, right - left, bottom - top, Qt::white);
  });
}

void clsMemoryDC::Underline(int left, int top, int bottom) {
  // Both ends share one x, so the line is vertical; it stops short of `bottom`.
  LineDC(lmargin_ + left, top, lmargin_ + left, bottom);
}

void clsMemoryDC::LineDC(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& painter) {
    painter.setPen(Qt::black);
    DrawLine(painter, x1, y1, x2, y2);
  });
}

void clsMemoryDC::MoveBand(int fromY, int toY, int height) {
  if (height <= 0) return;
  const auto scaled = [this](int pixels) { return qRound(pixels * surface_.devicePixelRatio()); };
  // `scroll` counts in device pixels and moves only what stays inside its rectangle, which must
  // therefore span both the old and the new place of the band.
  surface_.scroll(0, scaled(toY - fromY), 0, 0, surface_.width(),
                  scaled(std::max(fromY, toY) + height));
}

void clsMemoryDC::VscrollDC(int pixels) {
  if (!Created() || pixels == 0) return;
  const int rowHeight = QFontMetrics(font_).height();
  // The division drops a partial row: 200 high with rows of 16 gives 16 * (12 - 1) = 176.
  const int lastRowTop = rowHeight * (canvas_->height() / rowHeight - 1);
  if (pixels > 0) {
    MoveBand(pixels, 0, canvas_->height() - pixels);
  } else {
    MoveBand(0, -pixels, lastRowTop);
  }
  DrawItem({}, 0, canvas_->width() + xPos_, lastRowTop, lastRowTop + rowHeight);
}

// Unlike `VscrollDC`, blanks nothing: the uncovered strip keeps its old pixels until something is
// drawn over it.
void clsMemoryDC::VscrollDCX(int pixels) {
  if (!Created()) return;
  if (pixels > 0) {
    MoveBand(pixels, 0, canvas_->height() - pixels);
  } else if (pixels < 0) {
    MoveBand(0, -pixels, canvas_->height() + 2 * pixels);
  }
}

void clsMemoryDC::Blt() const {
  // Qt lets a widget be painted on only during its paint event, so this belongs there; `Refresh`
  // merely requests such an event.
  if (Created()) QPainter(canvas_).drawPixmap(-xPos_, 0, surface_);
}

void clsMemoryDC::Refresh() const {
  if (Created()) canvas_->update();
}

}  // namespace quilmar

#include "core/ui/progress_bar.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>

#include "platform/ui/geometry.h"
#include "platform/ui/window.h"

namespace quilmar {
namespace {

// In twips, inside the frame.
constexpr int Gap = 45;
constexpr int FirstLeft = 43;
constexpr int Top = 30;
constexpr int SpareWidth = 40;
constexpr int SpareHeight = 80;

}  // namespace

cProgressbar::cProgressbar(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void cProgressbar::Init() {
  sections_ = wantedSections_ > 0 ? wantedSections_ : DefaultSections;
  if (label_ == nullptr) return;
  label_->setGeometry(x(), BottomEdge(*this), width(), label_->height());
  label_->setAutoFillBackground(false);
}

void cProgressbar::Percent(int percent) {
  const int target = std::max(percent, 0) * sections_ / 100;
  if (target == lit_) return;
  lit_ = target;
  repaint();
  if (label_ != nullptr) label_->setText(QString::number(percent) + '%');
}

void cProgressbar::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QRect inner = contentsRect();
  const int pitch = (TwipsFromPixels(inner.width()) - SpareWidth) / sections_;
  const int barHeight = TwipsFromPixels(inner.height()) - SpareHeight;

  QPainter painter(this);
  painter.setClipRect(inner);
  painter.translate(inner.topLeft());
  for (int section = 0; section < lit_; ++section) {
    const QRect box = RectFromTwips(FirstLeft + section * pitch, Top, pitch - Gap, barHeight);
    painter.fillRect(box.adjusted(0, 0, 0, 1), color_);
  }
}

}  // namespace quilmar

/*
 * Shows either a text or a bar in one strip, and writes text into a pixmap. The label holds the
 * text and percent_ the bar; each setter clears the other's part and asks for a repaint.
 */
#include "app/ui/status_bar.h"

#include <QLabel>
#include <QPainter>

#include "platform/ui/controls.h"
#include "platform/ui/drawing.h"
#include "platform/ui/geometry.h"

namespace quilmar {

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent), lblInfo_(Place<QLabel>(*this, "lblInfo", {})) {
  setObjectName("Picture6");
  setFixedHeight(PixelsFromTwips(270));
  lblInfo_->setTextFormat(Qt::PlainText);
  lblInfo_->setIndent(3);
}

void StatusBar::ShowText(const QString& text) {
  lblInfo_->setText(text);
  percent_ = 0;
  update();
}

void StatusBar::ShowProgress(int percent) {
  lblInfo_->clear();
  percent_ = percent;
  update();
}

void StatusBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // Whole-number arithmetic rounds down: 33 percent of 250 pixels gives 82. The shadow line comes
  // last, so that the bar does not cover it.
  painter.fillRect(0, 0, width() * percent_ / 100, height(), SysColor(SystemColor::Highlight));
  painter.fillRect(0, 0, width(), 1, SysColor(SystemColor::ButtonShadow));
}

void StatusBar::resizeEvent(QResizeEvent* /*event*/) {
  lblInfo_->setGeometry(rect().adjusted(0, 1, 0, 0));
}

void PaintText(QPixmap& picture, const QString& text) {
  picture.fill(Qt::white);
  // The temporary painter ends with this statement, so the drawing is complete on return.
  QPainter(&picture).drawText(picture.rect(), Qt::TextExpandTabs, text);
}

}  // namespace quilmar

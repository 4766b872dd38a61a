/*
 * Places three panels and two draggable bars where a PanelLayout puts them. Arrange computes the
 * layout from the area's size, the panel state and the stored fractions; a drag alters that layout
 * directly, and both end in Apply, which moves the widgets. SetPanels has to come before the first
 * layout, because Apply dereferences the panel pointers.
 */
#include "browser/ui/layout_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "browser/browser_settings.h"
#include "browser/ui/stretch_picture.h"

namespace quilmar {
namespace {

// A part without a box is hidden and keeps its old geometry.
void Place(QWidget& widget, const std::optional<Box>& box) {
  if (box) widget.setGeometry(ToQRect(*box));
  widget.setVisible(box.has_value());
}

}  // namespace

class LayoutArea::Bar : public QWidget {
 public:
  Bar(const char* name, Direction direction, LayoutArea& area)
      : QWidget(&area), direction_(direction), area_(area) {
    setObjectName(name);
    setAutoFillBackground(true);
    setCursor(direction == Direction::Vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override {
    raise();
    // A click without movement must not store a share.
    dragged_ = false;
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() != Qt::LeftButton) return;
    const QPoint pointer = event->position().toPoint();
    // The pointer's position is relative to the bar, which Apply then moves, so the next offset
    // counts from the bar's new place.
    area_.layout_.Drag(direction_, direction_ == Direction::Vertical ? pointer.x() : pointer.y());
    area_.Apply();
    dragged_ = true;
  }

  void mouseReleaseEvent(QMouseEvent* /*event*/) override {
    // The layout is released and applied first, so the share is read from the layout that results.
    area_.layout_.Release(direction_);
    area_.Apply();
    if (dragged_) area_.StoreShare(direction_);
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette());
  }

 private:
  Direction direction_;
  LayoutArea& area_;
  bool dragged_ = false;
};

LayoutArea::LayoutArea(Settings& ini, const PanelState& state, QWidget* parent)
    : QWidget(parent),
      ini_(ini),
      state_(state),
      verticalBar_(new Bar("Panel3D1", Direction::Vertical, *this)),
      horizontalBar_(new Bar("Panel3d2", Direction::Horizontal, *this)) {
  setObjectName("Frame3");
}

void LayoutArea::SetPanels(QWidget& selection, QWidget& reference, QWidget& source) {
  selectionPanel_ = &selection;
  referencePanel_ = &reference;
  sourcePanel_ = &source;
  horizontalBar_->raise();
}

void LayoutArea::Arrange() {
  layout_.Arrange({width(), height()}, state_, ReadFractions(ini_));
  Apply();
}

void LayoutArea::StoreShare(Direction bar) {
  // The layout may have no share for a bar, and then the stored fraction stays.
  if (const std::optional<double> share = layout_.Share(bar)) StoreFraction(ini_, bar, *share);
}

void LayoutArea::resizeEvent(QResizeEvent* /*event*/) { Arrange(); }

void LayoutArea::Apply() {
  const PanelGeometry geometry = layout_.Geometry();
  Place(*selectionPanel_, geometry.Selection);
  Place(*referencePanel_, geometry.Reference);
  Place(*sourcePanel_, geometry.Source);
  Place(*verticalBar_, geometry.VerticalBar);
  Place(*horizontalBar_, geometry.HorizontalBar);
}

}  // namespace quilmar

/*
 * Draws a row of tabs with the frame of a page below, and keeps the number of the active one.
 * Clicks and callers both go through SetActiveTab, which repaints and emits TabSelect on a change.
 * Painting works as if the tabs were at the top and mirrors the lines for an inverted strip. Child
 * widgets are moved from places recorded by Init, which has to run once they are in position and
 * before UnShift.
 */
#include "app/ui/tab_strip.h"

#include <algorithm>
#include <initializer_list>

#include <QMouseEvent>
#include <QPainter>

#include "platform/numbers.h"
#include "platform/ui/drawing.h"

namespace quilmar {
namespace {

/// Draws the lines of a strip whose tabs are at the top.
class Outline {
 public:
  // With 3 slots of 100 by 200 and a tab height of 18, right_ is 300, bottom_ 199 and base_ 19.
  // The style and the painter are held by reference and must outlive this object.
  Outline(QPainter& painter, const TabStyle& style, QSize slot, int tabs)
      : painter_(painter),
        style_(style),
        slotWidth_(slot.width()),
        right_(slot.width() * tabs),
        bottom_(slot.height() - 1),
        base_(style.TabHeight + 1),
        bevel_(style.BevelWidth) {}

  // Goes up the left side, over the two bevels and down the right. Neighbours share a side: the
  // right of tab 0 is the left of tab 1.
  void Tab(int tab) {
    const int left = tab * slotWidth_;
    const int right = left + slotWidth_;
    Lines(edge_, {{left, base_},
                  {left, bevel_ + 1},
                  {left + bevel_, 1},
                  {right - bevel_, 1},
                  {right, bevel_ + 1},
                  {right, base_}});
  }

  void PageFrame() {
    // Three sides only; the top is left to BaseLine, which knows where the gap belongs.
    Lines(edge_, {{0, base_}, {0, bottom_}, {right_, bottom_}, {right_, base_ - 1}});
    if (style_.Fat) Lines(edge_, {{right_ - 2, bottom_}, {right_ - 2, base_}});
    for (int inset = 1; inset <= ReliefDepth(); ++inset) {
      const QPoint corner(right_ - inset, bottom_ - inset);
      Lines(highlight_, {{inset, base_}, {inset, bottom_}});
      Lines(shadow_, {{inset + 1, corner.y()}, corner, {corner.x(), base_}});
    }
  }

  void RaiseTab(int tab) {
    const int left = tab * slotWidth_;
    const int right = left + slotWidth_;
    for (int inset = 1; inset <= ReliefDepth(); ++inset) {
      const QPoint topLeft(left + bevel_ + inset - 1, 2);
      const QPoint topRight(right - bevel_ - inset + 1, 2);
      Lines(highlight_, {{left + inset, base_}, {left + inset, bevel_ + 1}, topLeft, topRight});
      Lines(shadow_, {topRight, {right - inset, bevel_ + 1}, {right - inset, base_ + 2}});
    }
  }

  /// The page's top edge, open under the active tab.
  void BaseLine(int activeTab) {
    // With 3 slots of 100 and tab 1 active, the edge runs from 1 to 101 and from 200 to 299. An
    // active first tab has no left part, an active last slot no right part.
    const int gapStart = activeTab * slotWidth_;
    const int gapEnd = gapStart + slotWidth_;
    if (gapStart != 0) {
      Lines(edge_, {{1, base_}, {gapStart + 1, base_}});
      if (style_.ThreeD) Lines(highlight_, {{2, base_ + 1}, {gapStart + 2, base_ + 1}});
    }
    if (gapEnd == right_) return;
    Lines(edge_, {{gapEnd, base_}, {right_ - 1, base_}});
    for (int inset = 1; inset <= ReliefDepth(); ++inset) {
      Lines(style_.Invert ? shadow_ : highlight_,
            {{gapEnd - 1, base_ + inset}, {right_ - 2, base_ + inset}});
    }
  }

 private:
  // Fat counts here only together with ThreeD.
  int ReliefDepth() const { return !style_.ThreeD ? 0 : style_.Fat ? 2 : 1; }

  void Lines(const QColor& color, std::initializer_list<QPoint> points) {
    painter_.setPen(color);
    // Draws one segment fewer than there are points, and needs at least one point.
    for (const QPoint* to = points.begin() + 1; to != points.end(); ++to) {
      DrawLine(painter_, to[-1].x(), to[-1].y(), to->x(), to->y());
    }
  }

  QPainter& painter_;
  const TabStyle& style_;
  int slotWidth_;
  int right_;
  int bottom_;
  int base_;
  int bevel_;
  QColor edge_ = Qt::black;
  QColor highlight_ = SysColor(SystemColor::ButtonHighlight);
  QColor shadow_ = SysColor(SystemColor::ButtonShadow);
};

void DrawCaption(QPainter& painter, const QString& caption, const QRect& place, QColor color) {
  painter.setPen(color);
  painter.drawText(place, Qt::AlignCenter, caption.trimmed());
}

void DrawRaisedCaption(QPainter& painter, const QString& caption, const QRect& place) {
  DrawCaption(painter, caption, place, Qt::white);
  DrawCaption(painter, caption, place.translated(1, 1), Qt::black);
}

}  // namespace

clsTabLite::clsTabLite(const TabStyle& style, QWidget* parent) : QWidget(parent), style_(style) {}

void clsTabLite::SetTabs(int tabs) {
  // The count never falls below the number of captions: after three AddItem calls, SetTabs(1)
  // still gives 3.
  tabs_ = std::max(tabs, static_cast<int>(captions_.size()));
  update();
}

void clsTabLite::AddItem(const QString& caption) {
  captions_.append(caption);
  SetTabs(tabs_);
}

void clsTabLite::SetActiveTab(int tab) {
  // activeTab_ starts out empty and so equals no number, which lets the first call announce even
  // tab 0. The new tab is stored before the signal, so that a listener reads it from ActiveTab.
  if (tabs_ == 0 || tab == activeTab_) return;
  activeTab_ = tab;
  update();
  emit TabSelect();
}

void clsTabLite::Init() {
  children_.clear();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    children_.push_back({child, child->pos()});
  }
}

// Moves from the current places, so that repeated calls add up. A child deleted since Init has
// become null and is passed over.
void clsTabLite::Shift(int x, int y) {
  for (const Child& child : children_) {
    if (child.Control) child.Control->move(child.Control->pos() + QPoint(x, y));
  }
}

void clsTabLite::UnShift() {
  for (const Child& child : children_) {
    if (child.Control) child.Control->move(child.Place);
  }
  // A height of 14 moves the children by 7, or by -7 when inverted. As they first return to their
  // recorded places, calling this again does not move them further.
  const int half = RoundToInt(style_.TabHeight / (style_.Invert ? -2.0 : 2.0));
  if (style_.Runs == TabStyle::Direction::Across) {
    Shift(0, half);
  } else {
    Shift(half, 0);
  }
}

void clsTabLite::Show() {
  UnShift();
  SetActiveTab(ActiveTab());
}

std::optional<int> clsTabLite::TabDialog(QPoint click) {
  const int top = style_.Invert ? height() - style_.TabHeight : 1;
  const QRect band(0, top, width(), style_.TabHeight + 1);
  if (!HasVisibleTabs() || !band.contains(click)) return std::nullopt;
  // Rounding can leave pixels beyond the last slot. A width of 302 with 7 tabs gives slots of 43,
  // and a click at 301 would fall in slot 7; it is taken as 6.
  SetActiveTab(std::min(click.x() / SlotWidth(), tabs_ - 1));
  return activeTab_;
}

void clsTabLite::paintEvent(QPaintEvent* /*event*/) {
  if (!HasVisibleTabs()) return;
  QPainter painter(this);
  // Through the middles of the pixels, so that the lines join up on dense screens as well.
  painter.translate(0.5, 0.5);
  // Mirrors top and bottom: in a height of 100, row 1 lands on row 98. The transform is reset
  // before the captions, which would otherwise be drawn upside down.
  if (style_.Invert) painter.setTransform(QTransform(1, 0, 0, -1, 0, height() - 1), true);
  painter.setRenderHint(QPainter::Antialiasing);

  Outline outline(painter, style_, {SlotWidth(), height()}, tabs_);
  for (int tab = 0; tab < captions_.size(); ++tab) outline.Tab(tab);
  outline.PageFrame();
  outline.RaiseTab(ActiveTab());
  outline.BaseLine(ActiveTab());

  painter.resetTransform();
  DrawCaptions(painter);
}

void clsTabLite::mouseReleaseEvent(QMouseEvent* event) { TabDialog(event->position().toPoint()); }

bool clsTabLite::HasVisibleTabs() const {
  return tabs_ > 0 && !style_.HideTabs && style_.Runs == TabStyle::Direction::Across;
}

int clsTabLite::SlotWidth() const {
  // Two pixels are held back for the right edge. The minimum of 1 keeps TabDialog from dividing by
  // zero, and callers check HasVisibleTabs first because tabs_ is a divisor here.
  return std::max(1, RoundToInt(static_cast<double>(width() - 2) / tabs_));
}

void clsTabLite::DrawCaptions(QPainter& painter) const {
  const int top = style_.Invert ? height() - style_.TabHeight - 2 : 1;
  for (int tab = 0; tab < captions_.size(); ++tab) {
    const QRect place(tab * SlotWidth() + 1, top, SlotWidth() - 1, style_.TabHeight);
    if (tab == ActiveTab()) {
      DrawRaisedCaption(painter, captions_[tab], place);
    } else {
      DrawCaption(painter, captions_[tab], place, palette().color(foregroundRole()));
    }
  }
}

}  // namespace quilmar

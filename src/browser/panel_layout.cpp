#include "browser/panel_layout.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"

namespace quilmar {
namespace {

bool IsShare(double fraction) { return fraction > 0 && fraction < 1; }

int Part(int length, double fraction) { return RoundToInt(length * fraction); }

}  // namespace

void PanelLayout::Arrange(Extent area, PanelState state, Fractions stored) {
  area_ = area;
  state_ = Shown(state);
  vSplitter_.NewDivide({0, 0, area.Width, area.Height}, VerticalBarLeft(stored.Panel1Width));
  hSplitter_.NewDivide(RightHalf(), HorizontalBarTop(stored.Panel2Height));
}

void PanelLayout::Drag(Direction bar, int pointer) { Splitter(bar).MouseMove(pointer, area_); }

void PanelLayout::Release(Direction bar) {
  Splitter(bar).MouseUp();
  hSplitter_.Move(RightHalf());
}

PanelGeometry PanelLayout::Geometry() const {
  PanelGeometry geometry{.Reference = RightHalf()};
  if (!state_.HidePanel1) {
    geometry.Selection = vSplitter_.CN1();
    geometry.VerticalBar = vSplitter_.Lab();
  }
  if (!state_.HidePanel3) {
    geometry.Reference = hSplitter_.CN1();
    geometry.Source = hSplitter_.CN2();
    // It stays attached to the vertical bar also while that is being dragged.
    const int left = geometry.VerticalBar ? geometry.VerticalBar->Right() : 0;
    geometry.HorizontalBar = {left, hSplitter_.Lab().Top, area_.Width - left, BarThickness};
  }
  if (!state_.ElementView) std::swap(geometry.Selection, geometry.Source);
  return geometry;
}

std::optional<double> PanelLayout::Share(Direction bar) const {
  const bool vertical = bar == Direction::Vertical;
  const int whole = vertical ? area_.Width : area_.Height;
  if (!state_.ElementView || (vertical ? state_.HidePanel1 : state_.HidePanel3) || whole <= 0) {
    return std::nullopt;
  }
  return static_cast<double>(vertical ? vSplitter_.CN1().Width : hSplitter_.CN1().Height) / whole;
}

Box PanelLayout::RightHalf() const {
  return state_.HidePanel1 ? Box{0, 0, area_.Width, area_.Height} : vSplitter_.CN2();
}

// A share that was stored in a larger window would cut the captions of one panel or the other
// off, so the bar keeps to the bounds of a drag, and the selection panel's come first.
int PanelLayout::VerticalBarLeft(double fraction) const {
  if (!state_.ElementView) return Part(area_.Width, 2.0 / 3);
  if (!IsShare(fraction)) return Part(area_.Width, 1.0 / 3);
  return std::max(std::min(Part(area_.Width, fraction), area_.Width - MinimumWidth), MinimumWidth);
}

int PanelLayout::HorizontalBarTop(double fraction) const {
  if (!state_.ElementView) return area_.Height / 2 - 4;
  const int wanted = IsShare(fraction) ? Part(area_.Height, fraction) : Part(area_.Height, 0.6) - 4;
  const int top = std::max(wanted, MinimumHeight);
  const int lowest = area_.Height - MinimumHeight;
  return top + BarThickness > lowest ? lowest : top;
}

}  // namespace quilmar

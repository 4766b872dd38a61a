/// Where the browser's three panels and two bars stand.
#pragma once

#include <optional>

#include "browser/divide.h"

namespace quilmar {

struct PanelState {
  /// The selection panel is on the left. Otherwise the source panel is, and nothing is hidden.
  bool ElementView = true;
  bool HidePanel1 = false;
  bool HidePanel3 = false;
};

/// What is hidden in fact: the source-line view hides nothing.
constexpr PanelState Shown(PanelState state) {
  return state.ElementView ? state : PanelState{.ElementView = false};
}

/// The zoom button shows both side panels again while both are hidden, and hides both otherwise.
constexpr bool IsZoomedIn(PanelState state) {
  const PanelState shown = Shown(state);
  return shown.HidePanel1 && shown.HidePanel3;
}

/// Shares of the layout area. One that is not between 0 and 1 stands for the default.
struct Fractions {
  double Panel1Width = 0;
  double Panel2Height = 0;
};

/// What has no box is hidden.
struct PanelGeometry {
  std::optional<Box> Selection;
  Box Reference;
  std::optional<Box> Source;
  std::optional<Box> VerticalBar;
  std::optional<Box> HorizontalBar;
};

class PanelLayout {
 public:
  void Arrange(Extent area, PanelState state, Fractions stored);

  /// `pointer` counts from the bar's first edge. The panels follow at `Release`.
  void Drag(Direction bar, int pointer);
  void Release(Direction bar);

  PanelGeometry Geometry() const;

  /// The share of the area that lies before the bar; none when that is not worth storing, because
  /// the bar is hidden or divides other panels.
  std::optional<double> Share(Direction bar) const;

 private:
  static constexpr int MinimumWidth = 168;
  static constexpr int MinimumHeight = 120;

  Divide& Splitter(Direction bar) { return bar == Direction::Vertical ? vSplitter_ : hSplitter_; }
  Box RightHalf() const;
  int VerticalBarLeft(double fraction) const;
  int HorizontalBarTop(double fraction) const;

  Extent area_;
  PanelState state_;
  Divide vSplitter_{Direction::Vertical, MinimumWidth};
  Divide hSplitter_{Direction::Horizontal, MinimumHeight};
};

}  // namespace quilmar

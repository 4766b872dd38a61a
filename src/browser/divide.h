/// A bar that divides an area between two panes and can be dragged.
#pragma once

#include "browser/box.h"

namespace quilmar {

inline constexpr int BarThickness = 7;

/// How a bar runs. A vertical one has its panes side by side.
enum class Direction { Vertical, Horizontal };

class Divide {
 public:
  /// A drag keeps the bar's first edge `minimum` pixels away from both ends of its container.
  Divide(Direction direction, int minimum) : direction_(direction), minimum_(minimum) {}

  /// Whether the panes wait for the end of a drag instead of following the bar.
  bool Defer = true;

  /// Gives the first pane `wanted` pixels of `area`; half of it when that does not fit.
  void NewDivide(Box area, int wanted);

  /// Divides another area in the same proportion.
  void Move(Box area);

  /// Puts the bar's middle under a pointer that is `pointer` pixels past the bar's first edge.
  void MouseMove(int pointer, Extent container);
  void MouseUp() { split_ = bar_; }

  /// The first pane, the bar and the second pane.
  Box CN1() const { return Slice(0, split_); }
  Box Lab() const { return Slice(bar_, BarThickness); }
  Box CN2() const { return Slice(split_ + BarThickness, Length() - split_ - BarThickness); }

 private:
  bool IsVertical() const { return direction_ == Direction::Vertical; }
  int Length() const { return IsVertical() ? area_.Width : area_.Height; }
  Box Slice(int start, int length) const;

  Direction direction_;
  int minimum_;
  Box area_;
  // Both count from the area's edge, and differ only during a drag.
  int bar_ = 0;
  int split_ = 0;
};

}  // namespace quilmar

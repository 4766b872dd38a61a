/*
 * Does the pixel arithmetic of a divided area: placing the bar, rescaling it and following a
 * pointer.
 */
#include "browser/divide.h"

#include <algorithm>

#include "platform/numbers.h"

namespace quilmar {

void Divide::NewDivide(Box area, int wanted) {
  area_ = area;
  const bool fits = wanted >= 0 && wanted <= Length() - BarThickness;
  const int centred = IsVertical() ? Length() / 2 - 2 : (Length() - BarThickness) / 2;
  bar_ = split_ = fits ? wanted : centred;
}

void Divide::Move(Box area) {
  // The share is taken before NewDivide replaces the area: 50 of 200 pixels becomes 100 of 400.
  const double share = Length() > 0 ? static_cast<double>(split_) / Length() : 0;
  NewDivide(area, RoundToInt(share * (IsVertical() ? area.Width : area.Height)));
}

void Divide::MouseMove(int pointer, Extent container) {
  const int origin = IsVertical() ? area_.Left : area_.Top;
  const int last = (IsVertical() ? container.Width : container.Height) - minimum_;
  const int edge = origin + bar_ + pointer - BarThickness / 2;
  // The minimum is applied last, so it wins in a container too small for both limits.
  bar_ = std::max(minimum_, std::min(edge, last)) - origin;
  // While deferred, the panes keep the old split until MouseUp copies the bar's place.
  if (!Defer) split_ = bar_;
}

Box Divide::Slice(int start, int length) const {
  length = std::max(length, 0);
  if (IsVertical()) return {area_.Left + start, area_.Top, length, area_.Height};
  return {area_.Left, area_.Top + start, area_.Width, length};
}

}  // namespace quilmar

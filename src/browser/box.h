/// Sizes and rectangles in pixels, for the layout rules that work without widgets.
#pragma once

namespace quilmar {

struct Extent {
  int Width = 0;
  int Height = 0;
};

struct Box {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  constexpr int Right() const { return Left + Width; }
  constexpr int Bottom() const { return Top + Height; }
  constexpr bool operator==(const Box&) const = default;
};

}  // namespace quilmar

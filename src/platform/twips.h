/// Twips, the unit of window designs and printed pages.
#pragma once

namespace quilmar {

inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerPoint = 20;
inline constexpr int TwipsPerPixel = 15;

/// What the borders and the title bar add to a window's size.
inline constexpr int FrameWidthTwips = 120;
inline constexpr int FrameHeightTwips = 405;

/// To the nearest logical pixel.
constexpr int PixelsFromTwips(int twips) {
  const int rest = twips % TwipsPerPixel;
  return twips / TwipsPerPixel + 2 * rest / TwipsPerPixel;
}

constexpr int TwipsFromPixels(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace quilmar

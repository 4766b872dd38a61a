/// Designed positions and sizes, which are in twips, as Qt's rectangles in logical pixels.
#pragma once

#include <QRect>
#include <QSize>

#include "platform/twips.h"

namespace quilmar {

constexpr QSize SizeFromTwips(int width, int height) {
  return {PixelsFromTwips(width), PixelsFromTwips(height)};
}

constexpr QRect RectFromTwips(int left, int top, int width, int height) {
  return {QPoint(PixelsFromTwips(left), PixelsFromTwips(top)), SizeFromTwips(width, height)};
}

/// What to resize a window to so that, frame included, it measures this many twips. Its menu bar
/// is inside that size.
constexpr QSize WindowSizeFromTwips(int width, int height) {
  return SizeFromTwips(width - FrameWidthTwips, height - FrameHeightTwips);
}

/// The other way: the twips, frame included, of a window whose `size()` is this.
constexpr QSize TwipsFromWindowSize(QSize size) {
  return {TwipsFromPixels(size.width()) + FrameWidthTwips,
          TwipsFromPixels(size.height()) + FrameHeightTwips};
}

}  // namespace quilmar

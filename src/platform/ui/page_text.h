/// Text on a page, measured and drawn in twips so that it comes out alike on screen and on paper.
#pragma once

#include <string_view>

#include "platform/font.h"
#include "platform/text_metrics.h"

class QPainter;

namespace quilmar {

FontMeasure MeasurePageFont(const FontSpec& font);

/// Draws with a painter whose unit is the twip.
class PageText {
 public:
  explicit PageText(QPainter& painter) : painter_(painter) {}

  /// Draws one line of 8-bit text from its top left corner, and returns its height.
  int Draw(int x, int y, const FontSpec& font, std::string_view text);

 private:
  QPainter& painter_;
  FontSpec font_;
  int ascent_ = 0;
  /// 0 until there is a font.
  int height_ = 0;
};

}  // namespace quilmar

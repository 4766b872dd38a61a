/// The size of a printed page and of the text on it, in twips.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/font.h"

namespace quilmar {

struct PageArea {
  /// The printable part of the sheet.
  int PrintWidth = 0;
  int PrintHeight = 0;
  int PaperWidth = 0;
  bool Portrait = true;
};

/// One font's measures. Pages are drawn without kerning, so a text is as wide as its characters.
struct FontMeasure {
  int TextHeight = 0;
  /// By 8-bit character.
  std::array<double, 256> Widths{};

  double Width(char c) const { return Widths[static_cast<unsigned char>(c)]; }

  double TextWidth(std::string_view text) const {
    double width = 0;
    for (const char c : text) width += Width(c);
    return width;
  }

  /// How many of the first characters of `text` are together no wider than `room`.
  std::size_t Fitting(std::string_view text, double room) const {
    std::size_t count = 0;
    for (const char c : text) {
      room -= Width(c);
      if (room < 0) break;
      ++count;
    }
    return count;
  }
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  virtual PageArea Page() const = 0;

  /// Slow enough that a caller keeps the result.
  virtual FontMeasure Measure(const FontSpec& font) const = 0;
};

}  // namespace quilmar

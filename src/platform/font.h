/// A font as the settings file and the page records name it.
#pragma once

#include <string>

namespace quilmar {

struct FontSpec {
  /// The family, in UTF-8.
  std::string Name;
  /// In points.
  double Size = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;

  bool operator==(const FontSpec&) const = default;
};

}  // namespace quilmar

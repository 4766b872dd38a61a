/// Taking a text apart at its separators.
#pragma once

#include <algorithm>
#include <string_view>

namespace quilmar {

/// Takes off `text`, and returns, what stands before the first of `separators`, or else all of it.
constexpr std::string_view TakeField(std::string_view& text, std::string_view separators) {
  const std::string_view field = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

}  // namespace quilmar

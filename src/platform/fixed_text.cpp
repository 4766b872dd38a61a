/*
 * Fits 8-bit text into fixed-width fields and takes it out again.
 */
#include "platform/fixed_text.h"

#include <algorithm>

#include "platform/text.h"

namespace quilmar {

std::string PadRight(std::string_view text, int width) {
  std::string field(text);
  field.resize(std::max(width, 0), ' ');
  return field;
}

std::string CenterText(std::string_view text, int width) {
  // 3 characters in 8 get 2 blanks before and 3 after; longer text loses its end.
  const auto margin = std::max<std::ptrdiff_t>((width - std::ssize(text)) / 2, 0);
  return PadRight(std::string(margin, ' ').append(text), width);
}

void SetCharAt(std::string& text, char c, int position) { text.at(position) = c; }

void StringToByteArray(std::span<char> field, std::string_view text) {
  // The copy writes no NUL, so the rest must be cleared first.
  std::ranges::fill(field, '\0');
  text.copy(field.data(), field.size());
}

std::string ByteArrayToString(std::span<const char> field) { return {field.begin(), field.end()}; }

// Without a NUL, all of the text counts.
std::string StripNull(std::string_view text) {
  return std::string(Trim(text.substr(0, text.find('\0'))));
}

}  // namespace quilmar

/*
 * Changes the letter case of 8-bit text, compares it and pads numbers, with case taken from the
 * table of capitals in both directions.
 */
#include "platform/text.h"

namespace quilmar {

char ToLower(char c) {
  // Inverts `Capitals` at compile time: 'a' leads to 'A' there, so 'A' leads to 'a' here.
  static constexpr std::array<char, 256> SmallLetters = [] {
    std::array<char, 256> letters{};
    for (int code = 0; code < 256; ++code) letters[code] = static_cast<char>(code);
    for (int code = 0; code < 256; ++code) {
      const auto capital = static_cast<unsigned char>(Capitals[code]);
      if (capital != code) letters[capital] = static_cast<char>(code);
    }
    return letters;
  }();
  return SmallLetters[static_cast<unsigned char>(c)];
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToUpper(c);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLower(c);
  return result;
}

std::string ProperCase(std::string_view text) {
  std::string result(text);
  bool beginsWord = true;
  for (char& c : result) {
    c = beginsWord ? ToUpper(c) : ToLower(c);
    beginsWord = IsBlank(c);
  }
  return result;
}

bool LessNoCase(std::string_view a, std::string_view b) {
  // A plain char may be signed, which would sort accented letters before 'A'.
  const auto rank = [](char c) { return static_cast<unsigned char>(ToUpper(c)); };
  return std::ranges::lexicographical_compare(a, b, {}, rank, rank);
}

std::string ZeroPadded(long long number, int digits) {
  std::string text = std::to_string(number);
  // The sign counts towards the width and stays in front: -5 at 4 digits gives "-005".
  if (std::ssize(text) < digits) text.insert(number < 0 ? 1 : 0, digits - text.size(), '0');
  return text;
}

}  // namespace quilmar

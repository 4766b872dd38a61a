#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quilmar {
namespace {

/// Codes 0x80 to 0x9F, where the code page departs from Latin-1. The five unassigned codes stand
/// for themselves, so that every byte survives the way there and back.
constexpr std::array<char32_t, 32> UpperControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& text, char32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
    return;
  }
  if (point < 0x800) {
    text += static_cast<char>(0xC0 | point >> 6);
  } else {
    text += static_cast<char>(0xE0 | point >> 12);
    text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (point & 0x3F));
}

/// Takes one character off the front of `utf8`; a malformed one reads as "?".
char32_t TakeCodePoint(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';
  char32_t point = lead & (0x7F >> length);
  for (int taken = 1; taken < length; ++taken) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return '?';
    point = point << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  return point < 0x80 ? '?' : point;
}

char ToAnsi(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<char>(point);
  const auto* found = std::ranges::find(UpperControls, point);
  return found == UpperControls.end() ? '?'
                                      : static_cast<char>(0x80 + (found - UpperControls.begin()));
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string utf8;
  utf8.reserve(ansi.size());
  for (const char c : ansi) {
    const auto code = static_cast<unsigned char>(c);
    AppendUtf8(utf8, code >= 0x80 && code < 0xA0 ? UpperControls[code - 0x80] : code);
  }
  return utf8;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string ansi;
  ansi.reserve(utf8.size());
  while (!utf8.empty()) ansi += ToAnsi(TakeCodePoint(utf8));
  return ansi;
}

}  // namespace quilmar

/// Small operations on 8-bit text. Letter case is that of Windows-1252.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quilmar {

inline constexpr std::string_view CrLf = "\r\n";

/// The capital of each character of the code page, or the character itself.
inline constexpr std::array<char, 256> Capitals = [] {
  std::array<char, 256> capitals{};
  for (int code = 0; code < 256; ++code) {
    const bool small =
        (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
    const bool extended = code == 0x9A || code == 0x9C || code == 0x9E;
    capitals[code] = static_cast<char>(small ? code - 0x20 : extended ? code - 0x10 : code);
  }
  capitals[0xFF] = static_cast<char>(0x9F);
  return capitals;
}();

constexpr char ToUpper(char c) { return Capitals[static_cast<unsigned char>(c)]; }
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// "END SUB" as "End Sub".
std::string ProperCase(std::string_view text);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

constexpr bool Contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

/// The order of sorted lists: by character code, ignoring case.
bool LessNoCase(std::string_view a, std::string_view b);

/// `number` in decimal with leading zeros up to `digits`; wider numbers are written in full.
std::string ZeroPadded(long long number, int digits = 4);

/// Takes the first line off `text` and returns it without its line end: CR LF, LF or a lone CR,
/// as each editor that saved the file may have written it. Every text that is read as lines is cut
/// here, so that a run, its listing and a rewrite count the same lines.
constexpr std::string_view TakeLine(std::string_view& text) {
  // Each kind of end is looked for only a short way ahead at a time, so that a text that has none
  // of one kind is still read in time linear in its length.
  constexpr std::size_t Ahead = 256;
  std::size_t end = std::string_view::npos;
  for (std::size_t from = 0; end == std::string_view::npos && from < text.size(); from += Ahead) {
    const std::string_view part = text.substr(from, Ahead);
    const std::size_t lf = part.find('\n');
    end = std::min(part.substr(0, lf).find('\r'), lf);
    if (end != std::string_view::npos) end += from;
  }
  if (end == std::string_view::npos) return std::exchange(text, {});
  const std::string_view line = text.substr(0, end);
  const bool crLf = text.substr(end).starts_with(CrLf);
  text.remove_prefix(end + (crLf ? 2 : 1));
  return line;
}

}  // namespace quilmar

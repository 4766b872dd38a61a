/*
 * Reads a line from left to right and hands back views into it, so a result is valid only while
 * the caller's text lives.
 */
#include "core/word_scanner.h"

#include "core/settings.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr char CCedilla = '\xE7';

// Special characters and the cedilla are not accepted here, so one inside a word ends that word
// and begins the next.
bool ContinuesWord(char c) { return ValidChar(c) || IsDigit(c) || c == '_' || c == '.'; }

}  // namespace

WordScanner::WordScanner(const Settings& settings)
    : specialChars_(settings.GetIniValue(SpecialCharsSection, SpecialCharsKey)) {}

std::optional<ScannedWord> WordScanner::GetToken(std::string_view line, std::size_t column,
                                                 std::string_view find) const {
  while (column < line.size()) {
    const std::size_t first = column++;
    const char c = line[first];
    if (ValidChar(c) || c == CCedilla || Contains(specialChars_, c)) {
      while (column < line.size() && ContinuesWord(line[column])) ++column;
      const std::string_view word = line.substr(first, column - first);
      // A word that differs from `find` is passed over whole: looking for "b" finds nothing in
      // "a.b".
      if (find.empty() || word == find) return ScannedWord{first, word};
    } else if (c == '\'') {
      break;
    }
  }
  return std::nullopt;
}

}  // namespace quilmar

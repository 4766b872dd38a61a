/// Finding the words of a line that is being edited.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quilmar {

class Settings;

/// Whether `c` is one of the letters A to Z, in either case.
constexpr bool ValidChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct ScannedWord {
  std::size_t Column = 0;
  std::string_view Word;

  /// The column after the word.
  std::size_t End() const { return Column + Word.size(); }
};

/// A word begins with a letter and goes on with letters, digits, "_" and ".".
class WordScanner {
 public:
  WordScanner() = default;

  /// Lets words begin with the user's special characters too.
  explicit WordScanner(const Settings& settings);

  /// The first word from `column` on that equals `find`, or any word when that is empty. An
  /// apostrophe ends the search.
  std::optional<ScannedWord> GetToken(std::string_view line, std::size_t column,
                                      std::string_view find = {}) const;

 private:
  std::string specialChars_;
};

}  // namespace quilmar

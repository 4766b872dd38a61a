/// The character classes that cut a language's lines into words.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quilmar {

class CharClass {
 public:
  constexpr explicit CharClass(std::string_view members = {}) { Add(members); }

  constexpr void Add(std::string_view members) {
    for (const char c : members) marks_[static_cast<unsigned char>(c)] = true;
  }

  constexpr bool Has(char c) const { return marks_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> marks_{};
};

inline constexpr std::string_view WordBeginSet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ:()'=&*";
inline constexpr std::string_view DefaultWordCharSet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";

inline constexpr CharClass Letters(WordBeginSet.substr(0, WordBeginSet.find(':')));

inline constexpr CharClass WordBeginFlags = [] {
  CharClass flags(WordBeginSet);
  flags.Add("\"");
  return flags;
}();

struct LanguageSyntax {
  CharClass WordCharFlags{DefaultWordCharSet};
  std::string ContinuationChar = "_";

  /// Whether `c` is a letter, or one of the further letters that the user has named.
  bool BeginsName(char c) const {
    return Letters.Has(c) || (static_cast<unsigned char>(c) >= 0x80 && WordCharFlags.Has(c));
  }

  /// Whether there is anything on the line but digits, blanks and signs.
  bool HasTokens(std::string_view line) const;

  /// Whether the statement on `line` goes on in the next line. The mark has to stand by itself: a
  /// name may end in "_" too, and so may a ruled line in a comment.
  bool Continues(std::string_view line) const;
};

}  // namespace quilmar

/// Wildcard patterns over 8-bit text.
#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace quilmar {

enum class LetterCase { Ignored, Exact };

/// "?" stands for any character, "*" for any run of them, "#" for a digit, "[a-cx]" for one in the
/// list and "[!a-cx]" for one not in it. A list that is not closed, or a range that runs backwards,
/// makes the pattern match nothing.
class Wildcard {
 public:
  explicit Wildcard(std::string_view pattern, LetterCase letterCase = LetterCase::Ignored);

  /// Whether all of `text` matches. At worst this costs its length times the pattern's.
  bool Matches(std::string_view text) const;

 private:
  struct Step {
    std::bitset<256> Accepted;
    bool AnyRun = false;
  };

  static std::optional<std::vector<Step>> Compile(std::string_view pattern);

  LetterCase letterCase_;
  std::optional<std::vector<Step>> steps_;
};

}  // namespace quilmar

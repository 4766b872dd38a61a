/*
 * Checks pattern matching against whole texts, with letter case ignored unless asked for.
 */
#include "platform/wildcard.h"

#include <gmock/gmock.h>

namespace quilmar {
namespace {

TEST(Wildcard, MatchesWholeTexts) {
  struct Case {
    const char* Pattern;
    const char* Matching;
    const char* Other;
  };
  // In a class, [ stands for itself, as does ] in first place and - in last. The final row relies
  // on case folding of single-byte letters beyond ASCII.
  const std::vector<Case> cases = {
      {"", "", "a"},        {"abc", "aBC", "abcd"}, {"a?c", "a.c", "ac"},
      {"a#", "a7", "ab"},   {"a**", "a", "ba"},     {"*ab*c", "aabbcc", "aabbcd"},
      {"[a-cx]", "B", "d"}, {"[!a-c]", "d", "b"},   {"[*[]", "[", "a"},
      {"[a-]", "-", "b"},   {"a[]]", "a]", "a[]]"}, {"\xE9*", "\xC9t\xE9", "et"}};
  for (const Case& row : cases) {
    EXPECT_TRUE(Wildcard(row.Pattern).Matches(row.Matching)) << row.Pattern;
    EXPECT_FALSE(Wildcard(row.Pattern).Matches(row.Other)) << row.Pattern;
  }
}

TEST(Wildcard, CanMindLetterCase) {
  EXPECT_TRUE(Wildcard("a[B-C]", LetterCase::Exact).Matches("aB"));
  EXPECT_FALSE(Wildcard("a[B-C]", LetterCase::Exact).Matches("ab"));
}

TEST(Wildcard, AMalformedPatternMatchesNothing) {
  EXPECT_FALSE(Wildcard("a[").Matches("a["));
  EXPECT_FALSE(Wildcard("a[").Matches("a"));
  // A reversed range spoils the pattern; taken as an empty range, its negation would match m.
  EXPECT_FALSE(Wildcard("[!z-a]").Matches("m"));
}

TEST(Wildcard, ManyStarsDoNotMultiplyTheWork) {
  std::string pattern;
  for (int star = 0; star < 100; ++star) pattern += "*a";
  // The text has no b, so a matcher that retried every placing of 100 stars over 10,000 letters
  // would not end in reasonable time.
  EXPECT_FALSE(Wildcard(pattern + "b").Matches(std::string(10'000, 'a')));
}

}  // namespace
}  // namespace quilmar

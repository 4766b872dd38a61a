/*
 * Checks searching and replacing in a loaded buffer, by byte offset for text and by row for whole
 * lines.
 */
#include "core/buffer_search.h"

#include <gmock/gmock.h>

namespace quilmar {
namespace {

TEST(BufferSearch, FindsForwardsByExtentAndLetterCase) {
  clsAnsiBuffer buffer;
  buffer.Load("xab abx AB\nab");
  // The offsets are those of "xab" at 1, "AB" at 8 and the last "ab" at 11. From 12 only "b" is
  // left.
  EXPECT_EQ(FindText(buffer, "ab", 0, MatchExtent::Anywhere, LetterCase::Exact), 1U);
  EXPECT_EQ(FindText(buffer, "ab", 0, MatchExtent::WholeWord, LetterCase::Ignored), 8U);
  EXPECT_EQ(FindText(buffer, "ab", 0, MatchExtent::WholeWord, LetterCase::Exact), 11U);
  EXPECT_EQ(FindText(buffer, "ab", 12, MatchExtent::Anywhere, LetterCase::Exact), std::nullopt);
}

TEST(BufferSearch, ReplacingAllGoesOnAfterEachReplacement) {
  struct Case {
    const char *Text, *Old, *New, *Result;
    int Count;
  };
  // The search goes on behind the inserted text: "aaaa" gives "aa" after two replacements and is
  // not reduced again, and "a" to "aa" comes to an end. An empty search text matches nothing.
  const std::vector<Case> cases = {
      {"a A", "a", "aa", "aa aa", 2},
      {"aaaa", "aa", "a", "aa", 2},
      {"aa", "a", "b", "bb", 2},
      {"ab", "", "x", "ab", 0},
  };
  for (const auto& c : cases) {
    clsAnsiBuffer buffer;
    buffer.Load(c.Text);
    EXPECT_EQ(ReplaceAll(buffer, c.Old, c.New, MatchExtent::Anywhere), c.Count) << c.Text;
    EXPECT_EQ(buffer.Text(), c.Result);
  }
}

TEST(BufferSearch, WildcardsCountOnlyInASortedBuffer) {
  clsAnsiBuffer buffer;
  buffer.Load("b2\nb#\nB1\na\n");
  EXPECT_EQ(FindLike(buffer, "b#", 0), 1);
  EXPECT_EQ(FindStringExact(buffer, "b1", 0, LetterCase::Ignored), 2);
  EXPECT_EQ(FindStringExact(buffer, "b", 0, LetterCase::Exact), std::nullopt);

  // The rows are now B1, a, b#, b2. As a pattern "b#" wants a digit, so it passes over row 2 and
  // finds b2 at 3, which a limit of 2 rules out.
  buffer.SetSorted(true);
  EXPECT_EQ(FindLike(buffer, "b#", 0), 3);
  EXPECT_EQ(FindLike(buffer, "b#", 0, 2), std::nullopt);
  EXPECT_EQ(FindStringExact(buffer, "?", 0, LetterCase::Exact), 1);
}

}  // namespace
}  // namespace quilmar

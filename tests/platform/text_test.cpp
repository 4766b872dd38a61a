#include "platform/text.h"

#include <iconv.h>

#include <chrono>

#include <gmock/gmock.h>

#include "platform/code_page.h"
#include "platform/fixed_text.h"
#include "platform/sorted_list.h"

namespace quilmar {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Text, LetterCaseIsThatOfTheCodePage) {
  EXPECT_EQ(ToUpper(Utf8ToAnsi("az_éÿœšß÷")), Utf8ToAnsi("AZ_ÉŸŒŠß÷"));
  EXPECT_EQ(ToLower(Utf8ToAnsi("AZ_ÉŸŒŠß×")), Utf8ToAnsi("az_éÿœšß×"));
  EXPECT_EQ(ProperCase("END  sUB"), "End  Sub");
}

TEST(Text, ComparesWithoutCase) {
  EXPECT_TRUE(StartsWithNoCase("Private Sub", "PRIVATE"));
  EXPECT_FALSE(StartsWithNoCase("Pr", "PRIVATE"));
  EXPECT_TRUE(EndsWithNoCase("a.BAS", ".bas"));
  EXPECT_FALSE(EndsWithNoCase("as", ".bas"));
  EXPECT_TRUE(LessNoCase("a", "B"));
  EXPECT_TRUE(LessNoCase("z", "_"));
  EXPECT_TRUE(LessNoCase("z", "\xE9"));
  EXPECT_FALSE(LessNoCase("A", "a"));
}

TEST(Text, LinesEndInCrLfLfOrALoneCr) {
  std::vector<std::string_view> lines;
  for (std::string_view rest = "a\r\n\nb\rc\nd\r\re\n\rf\r"; !rest.empty();) {
    lines.push_back(TakeLine(rest));
  }
  EXPECT_THAT(lines, ElementsAre("a", "", "b", "c", "d", "", "e", "", "f"));

  // Quadratic work would take minutes here.
  for (const char* end : {"\r", "\n"}) {
    std::string text;
    for (int line = 0; line < 200'000; ++line) text.append("Dim n").append(end);
    const auto start = std::chrono::steady_clock::now();
    int count = 0;
    for (std::string_view rest = text; !rest.empty(); ++count) TakeLine(rest);
    EXPECT_EQ(count, 200'000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
}

TEST(Text, ZeroPaddingNeverCuts) {
  EXPECT_EQ(ZeroPadded(7), "0007");
  EXPECT_EQ(ZeroPadded(420000), "420000");
}

TEST(CodePage, AgreesWithTheSystemsTableAndKeepsEveryByte) {
  iconv_t table = iconv_open("UTF-8", "CP1252");
  for (int code = 1; code < 256; ++code) {
    const std::string ansi(1, static_cast<char>(code));
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi) << code;

    std::string source = ansi;
    std::array<char, 8> utf8{};
    char* in = source.data();
    char* out = utf8.data();
    std::size_t inLeft = 1;
    std::size_t outLeft = utf8.size();
    const bool assigned = iconv(table, &in, &inLeft, &out, &outLeft) == 0;
    EXPECT_TRUE(!assigned || AnsiToUtf8(ansi) == utf8.data()) << code;
  }
  iconv_close(table);
}

TEST(CodePage, ForeignAndMalformedCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToAnsi("aЖ😀b"), "a??b");
  EXPECT_EQ(Utf8ToAnsi("\x80x\xC3y\xC0\xAF\xE2\x82"), "?x?y??");
}

TEST(FixedText, PadsCentresAndCuts) {
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abc", 2), "ab");
  EXPECT_EQ(CenterText("abcd", 10), "   abcd   ");
  EXPECT_EQ(CenterText("abcd", 7), " abcd  ");
  EXPECT_EQ(CenterText("abcdef", 3), "abc");
}

TEST(FixedText, AFieldKeepsNothingOfItsEarlierText) {
  std::array<char, 6> field{};
  StringToByteArray(field, "Courier");
  EXPECT_EQ(ByteArrayToString(field), "Courie");
  StringToByteArray(field, " MS ");
  EXPECT_EQ(ByteArrayToString(field), " MS \0\0"s);
  EXPECT_EQ(StripNull(" MS \0junk"s), "MS");
}

TEST(SortedList, InsertsOnceAndFindsTheFirstMatch) {
  std::vector<std::string> list;
  EXPECT_EQ(FindInList("a", list), std::nullopt);
  for (const char* text : {"b", "ABD", "Aa", "abc", "AB", "ABC"}) InsertSorted(list, text);
  EXPECT_THAT(list, ElementsAre("Aa", "AB", "abc", "ABD", "b"));

  EXPECT_EQ(FindPrefixInList("ab", list), 1);
  EXPECT_EQ(FindPrefixInList("ac", list), std::nullopt);
  EXPECT_EQ(FindPrefixInList("c", list), std::nullopt);
  EXPECT_EQ(FindInList("ABC", list), 2);
  EXPECT_EQ(FindInList("a", list), std::nullopt);
}

}  // namespace
}  // namespace quilmar

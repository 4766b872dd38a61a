/*
 * Checks the removal of one variable from a declaration line, and the word scanner that reads
 * names from a line. The removal cases give the line and what should be left of it; where both are
 * equal, RemoveDef() must refuse.
 */
#include "core/remove_def.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

/// Removes "b" from a line between two others that declare it too.
void ExpectRemoval(const std::string& line, const std::string& left) {
  clsAnsiBuffer buffer;
  // Both neighbours declare b as well, so a removal on the wrong line or one that reaches too far
  // is caught.
  buffer.Load("Dim b, y\r\n" + line + "\r\nDim b, z");
  EXPECT_EQ(RemoveDef(buffer, "b", 1), left != line) << line;
  EXPECT_EQ(buffer.Text(), "Dim b, y\r\n" + left + "\r\nDim b, z");
}

TEST(RemoveDef, TakesTheNameWithAllThatBelongsToItAndOneComma) {
  // Blanks around the name stay, hence the double ones. The literals with \xE4 are split because b
  // is a hexadecimal digit and would otherwise become part of the escape.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Dim a, b, c", "Dim a,  c"},
      {"Dim a, b As Long ' first, second", "Dim a"},
      {"  Dim b As New Form1, c", "  Dim  c"},
      {"Dim b(1, 2), c", "Dim  c"},
      {"Dim a(1, 2), b(3, UBound(x, 1))", "Dim a(1, 2)"},
      {"Dim a(b), bb, b$", "Dim a(b), bb"},
      {"Dim a As b, b, c", "Dim a As b,  c"},
      {"Dim a, b: a = 1", "Dim a: a = 1"},
      {"Private WithEvents b As Timer, c", "Private  c"},
      {R"(Const a = "', b", b = "(,", c = 1)", R"(Const a = "', b",  c = 1)"},
      {"Dim \xE4"
       "b, b\xE4, b",
       "Dim \xE4"
       "b, b\xE4"},
  };
  for (const auto& [line, left] : cases) ExpectRemoval(line, left);
}

TEST(RemoveDef, LeavesALineThatItCouldOnlyDamage) {
  // Removing a sole name would leave a bare Dim, B differs from b in letter case, and a continued
  // line shows only part of its declaration.
  for (const char* line : {"Dim b As Long", "Dim b(1, 2)", "Dim a, B", "Dim a ' , b",
                           "Dim b: Swap x, y", "Sub S(a, b)", "Dim a, b _", "    b, 2), c", ""}) {
    ExpectRemoval(line, line);
  }
}

TEST(WordScanner, WordsMayBeginWithTheUsersSpecialCharacters) {
  Sandbox sandbox;
  sandbox.Ini.SetIniValue("SpecialChars", "Chars", "@");
  const WordScanner words(sandbox.Ini);
  // Words count from 0 and the number 1 is none, so the name starting with @ is word 1.
  EXPECT_EQ(words.GetToken("x = 1 + @a.b_2 ' c", 1).value_or(ScannedWord{}).Word, "@a.b_2");
  EXPECT_FALSE(words.GetToken("x = 1 + @a.b_2 ' c", 0, "c"));
}

}  // namespace
}  // namespace quilmar

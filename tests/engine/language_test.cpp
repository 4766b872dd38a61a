/*
 * Checks how a language description is read from the ini file and turned into a table of keywords.
 * Read replaces the file, reloads the settings and returns the language of section L, whose
 * keywords then go into a KeywordTable. Damaged entries either drop out or end the run with a
 * RunFailure. The last test matches keywords against tokens and uses no settings at all.
 */
#include "engine/language.h"

#include "engine/engine_fixture.h"
#include "engine/keyword_table.h"
#include "engine/run_failure.h"
#include "engine/token.h"

namespace quilmar {
namespace {

class LanguageSettings : public EngineTest {
 protected:
  Language Read(const std::string& ini) {
    Program.Write("Quilmar.ini", ini);
    // The reload has to come between the write and ReadLanguage, so that each call works from its
    // own text.
    Ini.Reload();
    return ReadLanguage(Ini, "L");
  }
};

TEST_F(LanguageSettings, EntriesBecomeSortedRowsAndFixedOnesWin) {
  // Key1 stands in both sections and the fixed one wins, which gives END SUB the code ^. Broken
  // lacks its closing slash and is skipped, the remark after Key200's last slash is ignored, and
  // Key201 is not read.
  const Language language = Read(R"([L]
Key0=Print/&/R/
Key1=end sub/*/R/
Key2=Broken/&/R
Key200=End/&/R/ and a remark
Key201=Beyond/&/R/
Object3=Widget
[L - FIXED]
MaxMacros= 1
Key1=END SUB/^/L/
)");
  const KeywordTable table(language.Keywords);
  Texts rows;
  // The loop runs two rows past the last index: three keywords fill rows 0 to 2, row 3 is blank
  // and row 4 is PARM.
  for (int row = 0; row <= table.KeywordCount() + 1; ++row) {
    const Keyword& keyword = table[static_cast<KeywordRow>(row)];
    rows.push_back(keyword.Text + "/" + Letter(keyword.Code) + (keyword.LeftSide ? "L" : ""));
  }
  EXPECT_THAT(rows, ElementsAre("End/&", "END SUB/^L", "Print/&", "/ ", "PARM/P"));
  EXPECT_EQ(table[table.Row(BuiltIn::Assignment)].Text, "=");
  // PARM has a row of its own but is not found by its text, so a source word of that name is no
  // keyword.
  EXPECT_FALSE(table.FindSW("PARM"));
  EXPECT_THAT(language.Objects, ElementsAre("Widget"));
}

TEST_F(LanguageSettings, DefaultsAreWrittenBack) {
  Read("[L]\nKey1=A/&/R/\nWordBegin=xyz\n");
  EXPECT_EQ(Ini.GetIniValue("L", "StmtDelimiter"), ":");
  EXPECT_EQ(Ini.GetIniValue("L", "StmtContinuation"), "_");
  // Missing entries are filled in, but WordBegin is overwritten although the file had set it to
  // xyz.
  EXPECT_EQ(Ini.GetIniValue("L", "WordBegin"), WordBeginSet);
  EXPECT_EQ(Ini.GetIniValue("L", "ValidWordChar"), DefaultWordCharSet);
}

TEST_F(LanguageSettings, DamageEndsTheRunWithAMessage) {
  // Each pair holds an ini text and the end of the message it causes. An entry with no slash at
  // all ends the run, unlike Broken above, and the same entry in the fixed section gives another
  // message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[L]\n", "Cannot find Translate table..Run Aborted"},
      {"[L]\nKey1=A\n", "\r\nWhichArray = FormControls"},
      {"[L]\nMaxMacros=2000000000\n", "\r\nWhichArray = FormControls"},
      {"[L - FIXED]\nKey1=A\n", "error:keyword file corrupted"},
  };
  for (const auto& damage : cases) {
    EXPECT_THAT([&] { Read(damage.first); },
                testing::ThrowsMessage<RunFailure>(testing::EndsWith(damage.second)));
  }
}

TEST_F(LanguageSettings, TheShippedOnesKeepTheSteeringKeywordsOutOfTheDialogsReach) {
  // With the fixed section removed, the keywords that remain are the ones open to change; none of
  // them may steer the analysis.
  Ini.DeleteIniSection("Visual Basic - FIXED");
  for (const Keyword& keyword : ReadLanguage(Ini, "Visual Basic").Keywords) {
    // In a table of one keyword that keyword is row 0, so its meaning can be read without a
    // search.
    const KeywordTable alone({keyword});
    EXPECT_THAT(keyword.Code, testing::AnyOf(Code::Tracked, Code::Ignored)) << keyword.Text;
    EXPECT_EQ(alone[KeywordRow{}].Meaning, Meaning::None) << keyword.Text;
  }
}

TEST(KeywordTable, ACursorThatEndsBeforeItsLineMatchesAsIfTheLineEndedThere) {
  const KeywordTable table({{"ERROR", Code::Tracked},
                            {"ON", Code::Tracked},
                            {"ON ERROR GOTO", Code::Tracked},
                            {"PRINT", Code::Tracked}});
  const auto words = [](std::vector<std::pair<std::string_view, TokenKind>> spec) {
    std::vector<Token> line;
    for (const auto& [text, kind] : spec) line.push_back({.Text = text, .Kind = kind});
    return line;
  };
  using enum TokenKind;
  std::vector<Token> onError = words({{"On", Word}, {"Error", Word}, {"GoTo", Word}, {"x", Word}});
  std::vector<Token> member = words({{"Print", Word}, {"Error", Word}, {"Number", Member}});
  // Each line is annotated once as a whole, while the cursors below cover parts of it. Match must
  // therefore keep to the cursor's end, not the line's.
  table.Annotate(onError);
  table.Annotate(member);
  // The words of the match, by where the cursor begins and how many tokens it holds; 0 for none.
  const auto match = [&](const std::vector<Token>& line, std::size_t begin, std::size_t size) {
    const auto found = table.Match(TokenCursor(std::span(line).subspan(begin, size)));
    return found ? table[found->Row].Text + "/" + std::to_string(found->Words) : "-";
  };
  EXPECT_EQ(match(onError, 0, 4), "ON ERROR GOTO/3");
  // Three tokens are just enough for the whole phrase; with two, the match falls back to ON alone.
  EXPECT_EQ(match(onError, 0, 3), "ON ERROR GOTO/3");
  // The phrase of its line does not fit.
  EXPECT_EQ(match(onError, 0, 2), "ON/1");
  EXPECT_EQ(match(onError, 1, 1), "ERROR/1");
  EXPECT_EQ(match(onError, 3, 1), "-");
  // A member behind a word makes a name of it, unless the member lies beyond the cursor's end.
  EXPECT_EQ(match(member, 1, 2), "-");
  EXPECT_EQ(match(member, 1, 1), "ERROR/1");
  EXPECT_EQ(match(member, 0, 2), "PRINT/1");
}

}  // namespace
}  // namespace quilmar

#include "engine/language.h"

#include "engine/engine_fixture.h"
#include "engine/run_failure.h"

namespace quilmar {
namespace {

class LanguageSettings : public EngineTest {
 protected:
  Language Read(const std::string& ini) {
    Program.Write("Quilmar.ini", ini);
    Ini.Reload();
    return ReadLanguage(Ini, "L");
  }
};

TEST_F(LanguageSettings, EntriesBecomeSortedRowsAndFixedOnesWin) {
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
  for (int row = 0; row <= table.KeywordCount() + 1; ++row) {
    const Keyword& keyword = table[static_cast<KeywordRow>(row)];
    rows.push_back(keyword.Text + "/" + Letter(keyword.Code) + (keyword.LeftSide ? "L" : ""));
  }
  EXPECT_THAT(rows, ElementsAre("End/&", "END SUB/^L", "Print/&", "/ ", "PARM/P"));
  EXPECT_EQ(table[table.Row(BuiltIn::Assignment)].Text, "=");
  EXPECT_FALSE(table.FindSW("PARM"));
  EXPECT_THAT(language.Objects, ElementsAre("Widget"));
}

TEST_F(LanguageSettings, DefaultsAreWrittenBack) {
  Read("[L]\nKey1=A/&/R/\nWordBegin=xyz\n");
  EXPECT_EQ(Ini.GetIniValue("L", "StmtDelimiter"), ":");
  EXPECT_EQ(Ini.GetIniValue("L", "StmtContinuation"), "_");
  EXPECT_EQ(Ini.GetIniValue("L", "WordBegin"), WordBeginSet);
  EXPECT_EQ(Ini.GetIniValue("L", "ValidWordChar"), DefaultWordCharSet);
}

TEST_F(LanguageSettings, DamageEndsTheRunWithAMessage) {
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
  Ini.DeleteIniSection("Visual Basic - FIXED");
  for (const Keyword& keyword : ReadLanguage(Ini, "Visual Basic").Keywords) {
    const KeywordTable alone({keyword});
    EXPECT_THAT(keyword.Code, testing::AnyOf(Code::Tracked, Code::Ignored)) << keyword.Text;
    EXPECT_EQ(alone[KeywordRow{}].Meaning, Meaning::None) << keyword.Text;
  }
}

}  // namespace
}  // namespace quilmar

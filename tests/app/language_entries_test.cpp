/*
 * Checks how keyword and object lists are read from the settings file, written back, merged with a
 * file that changed meanwhile, and extended by one entry at a time. A test puts settings on disk,
 * lets one function work on them, and compares either the parsed lists or the raw bytes of the
 * file. The raw comparison also pins key order, numbering and ANSI encoding, which the parsed
 * lists would hide. Answers to prompts are queued in User.Inputs before the call that asks for
 * them, and what the user was told is read from User.Messages afterwards.
 */
#include "app/language_entries.h"

#include <gmock/gmock.h>

#include "app/option_commands.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Entries : public testing::Test, protected Sandbox {
 protected:
  // The file is written behind the back of Ini, so Ini has to reload before it can answer from the
  // new text.
  void Given(std::string_view settings) {
    Program.Write("Quilmar.ini", settings);
    Ini.Reload();
  }

  std::string Stored() const { return Slurp(Ini.IniFileName()); }

  // Queues one answer and then asks. A nullopt stands for a cancelled prompt, an empty string for
  // an empty answer.
  void Treat(Treatment treatment, std::optional<std::string> answer) {
    User.Inputs.push_back(std::move(answer));
    TreatEntryAs(All, "L", treatment, "offered");
  }
};

TEST_F(Entries, AreReadSortedAndOnceUpToTheirCount) {
  // MaxMacros is 5, so Key0 to Key5 count and Key6 is past the end; the missing Key2 and Key5 are
  // skipped. The second ZED and the second APP are dropped, and the first ZED keeps its "&" and
  // its L, read as true. BARE has no fields and gets "*" and false. Objects have no count here:
  // number 200 is still read, 201 is not.
  Given(
      "[L]\nMaxMacros= 5\nKey0=ZED/&/L/\nKey1=abc/K/R/\nKey3=BARE\nKey4=ZED/*/R/\nKey6=PAST/&/R/\n"
      "Object200=FORM\nObject7=APP\nObject8=APP\nObject201=PAST\n");
  const LanguageEntries entries = ReadLanguageEntries(Ini, "L");
  EXPECT_THAT(entries.Keywords,
              ElementsAre(KeywordEntry{"abc", "K", false}, KeywordEntry{"BARE", "*", false},
                          KeywordEntry{"ZED", "&", true}));
  EXPECT_THAT(entries.Objects, ElementsAre("APP", "FORM"));
}

TEST_F(Entries, AreWrittenFromOneAndNothingRemovedComesBack) {
  Given(
      "[L]\nMaxMacros=2\nKey0=A/&/R/\nKey1=B/&/R/\nKey2=C/&/R/\nObjects=1\nObject0=X\nObject9=Y\n");
  ASSERT_FALSE(WriteLanguageEntries(Ini, "L", {.Keywords = {{"C  ", "*", true}}}));
  // The one keyword is trimmed and lands on Key1. Key0 and Key2 are emptied rather than left,
  // since an old value would turn up again as soon as the count grew.
  EXPECT_THAT(Stored(), HasSubstr("[L]\nMaxMacros= 1\nKey0=\nKey1=C/*/L/\nKey2=\nObjects= 0\n"));
  EXPECT_THAT(ReadLanguageEntries(Ini, "L").Objects, IsEmpty());
}

TEST_F(Entries, WritingTidiesTheFixedSection) {
  Given("[L - FIXED]\nKey0=ZED/K/R/\nKey4=ABC/K/L/\nKey9=ABC/K/L/\n");
  ASSERT_FALSE(WriteLanguageEntries(Ini, "L", {}));
  // Sorted by name and numbered from 1: ABC moves from Key4 to Key1, ZED from Key0 to Key2, and
  // the repeated ABC on Key9 is gone.
  EXPECT_THAT(Stored(), HasSubstr("[L - FIXED]\nKey1=ABC/K/L/\nKey2=ZED/K/R/\nMaxMacros=2\n"));
  EXPECT_EQ(Ini.GetIniValue("L - FIXED", "Key9"), "");
}

TEST_F(Entries, WritingLeavesTheShippedFixedSectionAndItsCommentsAlone) {
  const std::string shipped = Slurp(SourceFolder() / "data/Quilmar.ini");
  ASSERT_FALSE(WriteLanguageEntries(Ini, "Visual Basic", {}));
  // Compares everything from the FIXED heading to the end of the shipped file, so a reordered key
  // or a lost comment there would show.
  EXPECT_THAT(Stored(), HasSubstr(shipped.substr(shipped.find("[Visual Basic - FIXED]"))));
}

TEST(MergedEntries, KeepWhatWasAddedMeanwhileAndWhatTheUserChanged) {
  const KeywordEntry print{"PRINT", "&", false};
  const KeywordEntry gone{"GOTO", "*", false};
  const KeywordEntry as{"AS", "o", true};
  const LanguageEntries loaded{.Keywords = {as, gone, print}, .Objects = {"APP", "FORM"}};
  // The user ignores PRINT, drops GOTO and FORM, and adds BEEP and BALL.
  const LanguageEntries edited{.Keywords = {as, {"BEEP", "*", true}, {"PRINT", "*", false}},
                               .Objects = {"APP", "BALL"}};
  // Meanwhile the file got ZAP, a changed AS and CLIP, and lost APP.
  const LanguageEntries current{.Keywords = {{"AS", "&", true}, gone, print, {"ZAP", "*", false}},
                                .Objects = {"CLIP", "FORM"}};

  // A three-way merge. AS was left alone by the user, so the file's "&" wins; PRINT was changed by
  // the user, so the "*" wins. GOTO and FORM stay out although the file still has them, and APP
  // stays out because the file lost it and the user had not touched it.
  const LanguageEntries merged = MergeLanguageEntries(loaded, edited, current);
  EXPECT_THAT(merged.Keywords,
              ElementsAre(KeywordEntry{"AS", "&", true}, KeywordEntry{"BEEP", "*", true},
                          KeywordEntry{"PRINT", "*", false}, KeywordEntry{"ZAP", "*", false}));
  EXPECT_THAT(merged.Objects, ElementsAre("BALL", "CLIP"));
  // Nothing edited, nothing lost.
  EXPECT_EQ(MergeLanguageEntries(loaded, loaded, current), current);
}

TEST_F(Entries, TreatedEntryIsAddedOnceBehindTheOthers) {
  Given("[L]\nObjects=12\nMaxMacros=40\n");
  Treat(Treatment::Object, "myObj");
  Treat(Treatment::Ignored, "DoStuff");
  Treat(Treatment::Keyword, "café");
  EXPECT_THAT(User.Messages, IsEmpty());

  // An empty answer, a cancel and two names already present in another case: four calls that leave
  // the file as it was and yield two messages.
  Treat(Treatment::Keyword, "");
  Treat(Treatment::Keyword, std::nullopt);
  Treat(Treatment::Keyword, "dostuff");
  Treat(Treatment::Object, "MYOBJ");
  EXPECT_THAT(User.Messages, testing::SizeIs(2));
  // The counts 12 and 40 are trusted although no entries exist, so numbering goes on at 13 and 41.
  // The UTF-8 answer is stored in capitals as the single ANSI byte C9.
  EXPECT_EQ(Stored(),
            "[L]\nObjects= 13\nMaxMacros= 42\nObject13=MYOBJ\nKey41=DOSTUFF/*/R/\n"
            "Key42=CAF\xC9/&/R/\n");
  EXPECT_EQ(User.InputPrompts.front(), "Treat this as an Object");
  EXPECT_EQ(User.InputDefaults.front(), "offered");
}

TEST_F(Entries, TreatedEntryNeitherReplacesNorHidesThoseOfAListWithoutACount) {
  Given("[L]\nKey1=A/&/R/\nKey2=B/&/R/\n");
  Treat(Treatment::Keyword, "c");
  // Without MaxMacros the highest used key decides: after Key2 comes Key3, and the count is added.
  // Writing to Key1 would replace A, and a count of 1 would hide B.
  EXPECT_EQ(Stored(), "[L]\nKey1=A/&/R/\nKey2=B/&/R/\nKey3=C/&/R/\nMaxMacros= 3\n");
}

TEST_F(Entries, SpecialCharsSurviveCancelButNotAnEmptyAnswer) {
  User.Inputs = {"é", std::nullopt, ""};
  // One stored value per queued answer: the second is a cancel and keeps E9, the third is empty
  // and clears it.
  for (const char* stored : {"\xE9", "\xE9", ""}) {
    EditSpecialChars(All);
    EXPECT_EQ(Ini.GetIniValue("SpecialChars", "Chars"), stored);
  }
  // The third prompt still offers the character, turned back from its ANSI byte into UTF-8.
  EXPECT_EQ(User.InputDefaults.back(), "é");
}

TEST_F(Entries, ChangeThatCannotBeStoredIsReported) {
  User.Inputs = {"Widget", "\xC3\xA9"};
  // Has to live through both calls below, as each of them is expected to fail and to report it.
  const FullDisk full(0);
  TreatEntryAs(All, "Visual Basic", Treatment::Object, "");
  EditSpecialChars(All);
  const auto complaint = HasSubstr("Could not write " + Ini.IniFileName().string());
  EXPECT_THAT(User.Messages, testing::ElementsAre(complaint, complaint));
}

}  // namespace
}  // namespace quilmar

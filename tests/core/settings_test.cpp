/*
 * Checks a settings store against a real ini file in a temporary folder. The fixture writes the
 * file and then opens the settings on that folder, so each test starts from one section with two
 * keys. Tests compare what the getters return or the bytes left on disk, and call Reload after an
 * outside change before they read a value.
 */
#include "core/settings.h"

#include <gmock/gmock.h>

#include "support/full_disk.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

class SettingsFile : public testing::Test {
 protected:
  TempFolder folder_;
  // Members are built in the order of their declaration, so the file exists before settings_ is
  // opened on its folder.
  Path file_ = folder_.Write("Quilmar.ini", "[A]\r\nSize= 7.5pt\r\nFlag=-1\r\n");
  Settings settings_{folder_.Root()};
};

TEST_F(SettingsFile, ReadsNumbersAndFallsBackOnlyForMissingKeys) {
  // The text " 7.5pt" gives 8 here but 7 from ZOGetIniInt; both pass over the leading space and
  // the unit.
  EXPECT_EQ(settings_.GetIniNumber("a", "size"), 8);
  EXPECT_EQ(settings_.GetIniNumber("A", "Gone"), 0);
  EXPECT_EQ(settings_.ZOGetIniInt("A", "Size", 3), 7);
  EXPECT_EQ(settings_.ZOGetIniInt("A", "Flag", 3), -1);
  EXPECT_EQ(settings_.ZOGetIniInt("A", "Gone", 3), 3);
  EXPECT_FALSE(settings_.ClearIniKey("A", "Size"));
  // A cleared key still exists with an empty value, so the fallback "none" comes back only once
  // the section is gone.
  EXPECT_EQ(settings_.ZOGetIniString("A", "Size", "none", 25), "");
  EXPECT_FALSE(settings_.DeleteIniSection("A"));
  EXPECT_EQ(settings_.ZOGetIniString("A", "Size", "none", 25), "none");
}

TEST_F(SettingsFile, LongValuesAreCutWhenRead) {
  settings_.SetIniValue("A", "Long", std::string(300, 'x'));
  EXPECT_EQ(settings_.GetIniValue("A", "Long"), std::string(259, 'x'));
  // A size of 4 yields three characters: the size counts one place more than the text can fill.
  EXPECT_EQ(settings_.ZOGetIniString("A", "Long", "", 4), "xxx");
}

TEST_F(SettingsFile, AnEditMadeOutsideIsSeenAndSurvivesAWrite) {
  folder_.Write("Quilmar.ini", "[A]\nFlag=0\n");
  settings_.Reload();
  EXPECT_EQ(settings_.GetIniValue("A", "Flag"), "0");
  folder_.Write("Quilmar.ini", "; mine\n[A]\nFlag=1\n");
  EXPECT_FALSE(settings_.SetIniValue("A", "New", "x"));
  // The added line ends in \n like its neighbours, while a file made from nothing gets \r\n.
  EXPECT_EQ(Slurp(file_), "; mine\n[A]\nFlag=1\nNew=x\n");
}

TEST_F(SettingsFile, AFailedWriteIsReturnedAndChangesNothing) {
  const std::string before = Slurp(file_);
  // The lambda limits `full` to this one write; it is destroyed before the checks read the file.
  const std::error_code error = [&] {
    const FullDisk full(10);
    return settings_.SetIniValue("A", "Flag", "0");
  }();
  EXPECT_TRUE(error);
  EXPECT_EQ(Slurp(file_), before);
  EXPECT_EQ(settings_.GetIniValue("A", "Flag"), "-1");
}

TEST_F(SettingsFile, AMissingFileIsEmptyUntilWritten) {
  std::filesystem::remove(file_);
  settings_.Reload();
  EXPECT_EQ(settings_.GetIniValue("A", "Flag"), "");
  EXPECT_FALSE(settings_.SetIniValue("B", "Key", "1"));
  EXPECT_EQ(Slurp(file_), "[B]\r\nKey=1\r\n");
}

}  // namespace
}  // namespace quilmar

#include "platform/ini_file.h"

#include <gmock/gmock.h>

namespace quilmar {
namespace {

TEST(IniFile, ReadsWhatPeopleWrite) {
  const IniFile file(
      "\xEF\xBB\xBF[ Startup ] ; note\r\n Level = 2 \nlevel=3\n;Old=1\nEmpty=\nKey1==/=/R/\n"
      "Quoted=\" a \"\nKey2=\"/L/L/\n[C [new]]\nLevel=4\n[startup]\nLate=5");
  EXPECT_EQ(file.Get("STARTUP", "LEVEL"), "2");
  EXPECT_EQ(file.Get("Startup", ";Old"), std::nullopt);
  EXPECT_EQ(file.Get("Startup", "Empty"), "");
  EXPECT_EQ(file.Get("Startup", "Key1"), "=/=/R/");
  EXPECT_EQ(file.Get("Startup", "Quoted"), " a ");
  EXPECT_EQ(file.Get("Startup", "Key2"), "\"/L/L/");
  EXPECT_EQ(file.Get("Startup", "Late"), "5");
  EXPECT_EQ(file.Get("C [new]", "Level"), "4");
  EXPECT_EQ(file.Get("Other", "Level"), std::nullopt);
}

TEST(IniFile, GivesBackEvenDamagedBytes) {
  using namespace std::string_literals;
  const std::string bytes = "\xEF\xBB\xBFstray=1\n[\r\n]\r\r\n=\n\0\xFF[A\n\n\r"s;
  EXPECT_EQ(IniFile(bytes).Bytes(), bytes);
}

TEST(IniFile, SettingTouchesOnlyItsOwnLine) {
  IniFile file("[A]\nOne =1\n\n; about B\n[B]\nOne=1");
  file.Set("a", "ONE", "uno");
  file.Set("A", "Two", " 2");
  file.Set("C", "Three", "3");
  EXPECT_EQ(file.Bytes(), "[A]\nOne =uno\nTwo= 2\n\n; about B\n[B]\nOne=1\n\n[C]\nThree=3\n");
  EXPECT_EQ(file.Get("A", "One"), "uno");
  EXPECT_EQ(file.Get("A", "Two"), "2");
}

TEST(IniFile, LineBreaksCannotAddLines) {
  IniFile file;
  file.Set("A\nB", "k\rey", "1\r\n[Startup]");
  EXPECT_EQ(file.Bytes(), "[A B]\r\nk ey=1  [Startup]\r\n");
}

TEST(IniFile, RemovingUncoversNoDuplicateAndKeepsComments) {
  IniFile file("[A]\nx=1\n\n; about B\n[B]\nx=1\nX=2\ny=3\n[a]\nz=4\n");
  file.Remove("B", "x");
  file.DeleteSection("A");
  EXPECT_EQ(file.Bytes(), "; about B\n[B]\ny=3\n");
  EXPECT_EQ(file.Get("B", "x"), std::nullopt);
  EXPECT_EQ(file.Get("A", "z"), std::nullopt);
}

}  // namespace
}  // namespace quilmar

/// Fuzzes the readers of project, group and settings files, each with the same bytes.

#include "engine/project_file.h"
#include "fuzz/target.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

void ReadAsProjectAndGroup(std::string_view bytes) {
  // The folder outlives the call, so each input overwrites the project and group files of the one
  // before. The empty a.bas gives a project something to name that does exist.
  static const TempFolder folder;
  folder.Write("a.bas", "");
  FakePrompts user;
  ProjectInfo info;
  for (const Path& file : ReadProjectFile(folder.Write("p.vbp", bytes), info, user)) {
    Require(FileExists(file), "a project's files exist");
  }
  // The group is read into the same `info` that the project has just filled.
  for (const Path& file : ReadGroupFile(folder.Write("g.vbg", bytes), info, user)) {
    Require(FileExists(file), "a group's files exist");
  }
}

void ReadAsSettings(std::string_view bytes) {
  IniFile ini(bytes);
  // This has to come before TakeLine, which cuts the first line off `bytes`.
  Require(ini.Bytes() == bytes, "settings that are only read stay as they were");

  // The reader drops the blanks and quotes around a value, so this one has none.
  std::string value = "<" + std::string(TakeLine(bytes)) + ">";
  std::erase(value, '\r');
  // A copy from before the change, to compare the untouched key with.
  const IniFile before = ini;
  ini.Set("Startup", "Key", value);
  const IniFile reread(ini.Bytes());
  // Set wrote "Startup" and "Key"; the lower-case names check that a lookup ignores case.
  Require(ini.Get("startup", "key") == value, "a value reads back at once");
  Require(reread.Get("startup", "key") == value, "a value reads back from the file");
  // This also holds when neither has the key.
  Require(reread.Get("Startup", "Other") == before.Get("Startup", "Other"), "other keys stay");

  ini.Remove("Startup", "Key");
  Require(!IniFile(ini.Bytes()).Get("Startup", "Key"), "a removed key is gone");
  ini.DeleteSection("Startup");
  Require(!IniFile(ini.Bytes()).Get("Startup", "Other"), "a deleted section is gone");
}

}  // namespace
}  // namespace quilmar

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quilmar::ReadAsProjectAndGroup(quilmar::AsText(data, size));
  quilmar::ReadAsSettings(quilmar::AsText(data, size));
  return 0;
}

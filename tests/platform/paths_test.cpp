#include "platform/paths.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

TEST(Paths, BothSlashesSeparate) {
  EXPECT_EQ(PathOf("/a/b\\c.bas"), "/a/b\\");
  EXPECT_EQ(FileNameOf("a\\b/c.bas"), "c.bas");
  EXPECT_EQ(PathOf("c.bas"), "");
  EXPECT_EQ(FileNameOf("c.bas"), "c.bas");
  EXPECT_EQ(AddBackslash("/a"), "/a/");
  EXPECT_EQ(AddBackslash("/"), "/");
}

TEST(Paths, TheProgramFolderHoldsTheProgram) {
  EXPECT_THAT(NamesIn(AppPath()), testing::Contains("platform_tests"));
}

TEST(Paths, FullNamesGoUpTheWayTheSystemDoes) {
  const TempFolder folder;
  folder.Write("real/inner/a.bas", "");
  std::filesystem::create_directory_symlink(folder / "real/inner", folder / "link");
  EXPECT_EQ(FullPathName("./x/../y"), std::filesystem::current_path() / "y");
  EXPECT_EQ(FullPathName("/../y"), "/y");
  EXPECT_EQ(FullPathName(folder / "link/../b.bas"), folder / "real/b.bas");
  EXPECT_EQ(FullPathName("//a//b/./c/"), "/a/b/c");
  EXPECT_EQ(FullPathName("/a/.b/c.."), "/a/.b/c..");
  EXPECT_EQ(FullPathName("/"), "/");
}

TEST(Paths, NamesFromProjectFilesAreFoundInAnyCase) {
  const TempFolder folder;
  for (const char* name :
       {"App/Main.bas", "App/main.bas", "Lib/Util.BAS", "App/Café.frm", "App/Ж.bas"}) {
    folder.Write(name, "");
  }
  const std::vector<std::pair<std::string, Path>> cases = {
      {"main.bas", folder / "App/main.bas"},
      {".\\MAIN.BAS", folder / "App/Main.bas"},
      {"..\\LIB\\util.bas", folder / "Lib/Util.BAS"},
      {"../lib\\\\New\\Gone.bas", folder / "Lib/New/Gone.bas"},
      {"CAF\xC9.frm", folder / "App/Café.frm"},
      {"CAFÉ.frm", folder / "App/Café.frm"},
      {"?.bas", folder / "App/?.bas"},
      {folder / "lib/util.bas", folder / "Lib/Util.BAS"},
      {"C:\\Lib\\Util.bas", "C:\\Lib\\Util.bas"}};
  for (const auto& [name, path] : cases) EXPECT_EQ(LocateFile(folder / "App", name), path) << name;
}

TEST(Paths, ALongNameTakesTimeInProportionToItsLength) {
  const TempFolder folder;
  const Path file = folder.Write("a/x.bas", "");
  std::string missing;
  std::string wandering;
  for (int part = 0; part < 50'000; ++part) missing += "a\\";
  for (int part = 0; part < 10'000; ++part) wandering += "gone\\..\\A\\..\\";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(LocateFile(folder.Root(), missing + "x.bas").native().size(),
            folder.Root().native().size() + missing.size() + 6);
  EXPECT_EQ(LocateFile(folder.Root(), wandering + "A\\X.BAS"), file);
  std::ranges::replace(missing, '\\', '/');
  EXPECT_EQ(FullPathName(folder / missing / "../x.bas").native().size(),
            folder.Root().native().size() + missing.size() - 2 + 6);
  // Quadratic work would take minutes here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(Paths, IdentitySeesThroughLinksButNotLetterCase) {
  const TempFolder folder;
  const Path file = folder.Write("src/a.bas", "");
  std::filesystem::create_symlink(file, folder / "link.bas");
  EXPECT_EQ(FileIdentity(folder / "src/../link.bas"), FileIdentity(file));
  EXPECT_NE(FileIdentity(folder.Write("src/A.bas", "")), FileIdentity(file));
}

TEST(Paths, ALocatorThatKeepsWhatItSawFindsWhatFreshLookupsFind) {
  const TempFolder folder;
  const Path file = folder.Write("real/Forms/Main.frm", "");
  folder.Write("real/Forms/main.FRM", "");
  folder.Write("real/Lib/Util.bas", "");
  std::filesystem::create_directory_symlink(folder / "real", folder / "link");
  std::filesystem::create_symlink(file, folder / "real/Lib/Alias.frm");
  FileLocator locator;
  for (const char* name : {"Forms\\MAIN.frm", "forms\\main.frm", "..\\real\\LIB\\util.bas",
                           "Lib\\Alias.frm", "Lib\\Gone.bas", "Forms\\MAIN.frm"}) {
    for (const char* from : {"real", "link"}) {
      const Path found = locator.Locate(folder / from, name);
      EXPECT_EQ(found, LocateFile(folder / from, name)) << from << " " << name;
      EXPECT_EQ(locator.Identity(found), FileIdentity(found)) << from << " " << name;
    }
  }
  EXPECT_EQ(locator.Identity(folder / "link/Lib/Alias.frm"), locator.Identity(file));

  std::filesystem::create_symlink(folder / "real/Lib/Gone.bas", folder / "real/Lib/Dangling.bas");
  using namespace std::string_literals;
  for (const auto& [path, isFile] : std::vector<std::pair<Path, bool>>{
           {file, true},
           {folder / "link/Lib/Alias.frm", true},
           {folder / "real/Forms", false},
           {folder / "link", false},
           {folder / "real/Lib/Dangling.bas", false},
           {folder / "real/Lib/Gone.bas", false},
           {(folder / "real/Lib/Util.bas").native() + "\0.frm"s, false}}) {
    EXPECT_EQ(locator.IsFile(path), isFile) << path;
    EXPECT_EQ(locator.IsFile(path), FileExists(path)) << path;
  }
}

}  // namespace
}  // namespace quilmar

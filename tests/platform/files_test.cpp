#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include "platform/process.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  /// Stamps the file with noon, local time, on these days of January 2001.
  static void Stamp(const Path& path, int accessed, int updated) {
    const auto noon = [](int day) {
      std::tm date{.tm_hour = 12, .tm_mday = day, .tm_year = 101};
      return timespec{std::mktime(&date), 0};
    };
    const std::array<timespec, 2> times = {noon(accessed), noon(updated)};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0);
  }

  TempFolder folder_;
  std::string bytes_ = "stale";
};

TEST_F(Files, OnlyFilesExist) {
  EXPECT_TRUE(FileExists(folder_.Write("a", "")));
  for (const Path& path :
       {Path(), folder_.Root(), folder_ / "b", folder_ / "a/", folder_ / "a/."}) {
    EXPECT_FALSE(FileExists(path)) << path;
  }
}

TEST_F(Files, ReadingLeavesTheTimeStampsAlone) {
  const Path file = folder_.Write("a.bas", "a\0\r\n\xFF"s);
  fs::permissions(file, fs::perms::owner_read);
  Stamp(file, 2, 31);
  EXPECT_FALSE(ReadFile(file, bytes_));
  EXPECT_EQ(bytes_, "a\0\r\n\xFF"s);
  EXPECT_EQ(FileInfoText(file), "size(5), Accessed(01/02/01), Updated(01/31/01)");
}

TEST_F(Files, WhatIsNoFileHasNoDescription) {
  EXPECT_EQ(FileInfoText(folder_ / "gone"), "");
  EXPECT_EQ(FileInfoText(folder_.Root()), "size(), Accessed(), Updated()");
}

TEST_F(Files, WhatIsNoFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), S_IRWXU), 0);
  EXPECT_EQ(ReadFile(folder_ / "gone", bytes_), std::errc::no_such_file_or_directory);
  EXPECT_EQ(ReadFile(folder_.Root(), bytes_), std::errc::is_a_directory);
  EXPECT_EQ(ReadFile(folder_ / "pipe", bytes_), std::errc::not_supported);
  EXPECT_EQ(WriteFile(folder_ / "pipe", "x"), std::errc::not_supported);
  EXPECT_EQ(bytes_, "");
}

TEST_F(Files, WritingFollowsLinksAndKeepsPermissions) {
  const Path file = folder_.Write("real/a.bas", "old and longer");
  const fs::perms permissions = fs::perms::owner_all | fs::perms::group_write;
  fs::permissions(file, permissions);
  fs::create_symlink("real/a.bas", folder_ / "link.bas");
  EXPECT_FALSE(WriteFile(folder_ / "link.bas", "new"));
  EXPECT_EQ(Slurp(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), permissions);
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.bas"));
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const Path file = folder_.Write("a.bas", "old");
  const std::error_code error = [&] {
    const FullDisk full(4);
    return WriteFile(file, "more than fits");
  }();
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(Slurp(file), "old");
  EXPECT_THAT(NamesIn(folder_.Root()), ElementsAre("a.bas"));
}

TEST_F(Files, AWriteBeyondTheFileSizeLimitFailsAndDoesNotEndTheProcess) {
  const Path file = folder_.Write("a.bas", "old");
  const auto writeUnderALimit = [&] {
    IgnoreFileSizeLimitSignal();
    const rlimit limit{4, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(WriteFile(file, "more than fits") == std::errc::file_too_large ? 0 : 1);
  };
  EXPECT_EXIT(writeUnderALimit(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(Slurp(file), "old");
}

TEST_F(Files, APathThatHoldsANulNamesNoFile) {
  const Path file = folder_.Write("a.bas", "old");
  const Path other = folder_.Write("b.bas", "other");
  const Path withNul = file.string() + "\0.before-removal"s;
  const std::errc refused = std::errc::invalid_argument;
  EXPECT_FALSE(FileExists(withNul));
  EXPECT_EQ(ReadFile(withNul, bytes_), refused);
  EXPECT_EQ(WriteFile(withNul, "new"), refused);
  EXPECT_EQ(CheckWritable(withNul), refused);
  EXPECT_EQ(LinkFile(other, withNul), refused);
  EXPECT_EQ(RenameFile(other, withNul), refused);
  EXPECT_EQ(ReplaceFile(other, withNul), refused);
  EXPECT_EQ(RemoveFile(withNul), refused);
  EXPECT_FALSE(AppendLine(withNul, "new"));
  Path draft;
  EXPECT_EQ(WriteDraft(folder_.Root().string() + "\0"s, "new", file, draft), refused);
  EXPECT_EQ(Slurp(file), "old");
  EXPECT_EQ(Slurp(other), "other");
  EXPECT_THAT(NamesIn(folder_.Root()), testing::UnorderedElementsAre("a.bas", "b.bas"));
}

TEST_F(Files, AWriteProtectedFileIsNotReplaced) {
  const Path file = folder_.Write("a.bas", "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
  fs::permissions(folder_.Root(), fs::perms::all);
  const auto writeAsOrdinaryUser = [&] {
    constexpr uid_t Nobody = 65534;
    const bool ordinary = getuid() != 0 || setuid(Nobody) == 0;
    _exit(ordinary && WriteFile(file, "new") == std::errc::permission_denied ? 0 : 1);
  };
  EXPECT_EXIT(writeAsOrdinaryUser(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(Slurp(file), "old");
}

TEST_F(Files, RenamingNeverReplaces) {
  const Path a = folder_.Write("a", "first");
  const Path b = folder_.Write("b", "second");
  EXPECT_EQ(RenameFile(a, b), std::errc::file_exists);
  EXPECT_EQ(Slurp(b), "second");
  EXPECT_FALSE(RemoveFile(b));
  EXPECT_FALSE(RemoveFile(b));
  EXPECT_FALSE(RenameFile(a, b));
  EXPECT_EQ(Slurp(b), "first");
}

/// A process that has ended.
pid_t GoneProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(Files, OnlyTheDraftsOfEndedProcessesAreStale) {
  const auto draft = [](pid_t maker, int number) {
    return ".quilmar-" + std::to_string(maker) + "-" + std::to_string(number);
  };
  const pid_t gone = GoneProcess();
  const std::vector<std::string> kept = {draft(getpid(), 0), draft(getppid(), 0),
                                         draft(gone, 0) + "x", ".quilmar-" + std::to_string(gone),
                                         "a.bas.before-removal"};
  for (const std::string& name : kept) folder_.Write(name, "");
  folder_.Write(draft(gone, 0), "");
  ASSERT_FALSE(LinkFile(folder_.Write(draft(gone, 1), "old"), folder_ / "b.bas.before-removal"));
  fs::create_directory(folder_ / draft(gone, 2));

  RemoveStaleDrafts(folder_.Root());
  std::vector<std::string> left = NamesIn(folder_.Root());
  std::ranges::sort(left);
  std::vector<std::string> expected = kept;
  expected.push_back(draft(gone, 2));
  std::ranges::sort(expected);
  EXPECT_EQ(left, expected);
}

TEST_F(Files, ListsMatchingFilesInOrder) {
  for (const char* name : {"prog.bas", "Prog.Bas.001", "prog.bas.000x", "prog.bas.000", ".hidden",
                           "prog.bas.002/inner"}) {
    folder_.Write(name, "");
  }
  EXPECT_THAT(
      ListFiles(folder_.Root(), "prog.bas.0*"),
      ElementsAre(folder_ / "prog.bas.000", folder_ / "prog.bas.000x", folder_ / "Prog.Bas.001"));
  EXPECT_EQ(ListFiles(folder_.Root(), "").size(), 4U);
  EXPECT_TRUE(ListFiles(folder_ / "gone", "").empty());
}

}  // namespace
}  // namespace quilmar

/*
 * Checks how BackupFile() keeps up to five generations of a file beside it, .000 the newest and
 * .004 the oldest. Each test lays out older backups, queues the user's answers, runs the backup,
 * and compares the whole set of files left, so a stray or lost one fails it too. The recorded
 * questions and messages show when the user was involved.
 */
#include "core/backup.h"

#include <map>
#include <string>

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The files beside the source, by what follows its name, with their bytes.
using Beside = std::map<std::string, std::string>;

class Backup : public testing::Test {
 protected:
  void Given(const Beside& files) {
    for (const auto& [suffix, bytes] : files) folder_.Write(name_ + suffix, bytes);
  }

  Beside Found() const {
    Beside files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Root())) {
      // Directories are left out, because some tests put one in the way of a backup name and still
      // expect the same files.
      if (entry.path() == source_ || entry.is_directory()) continue;
      // Cuts off the full path of the source, so every file in the folder must have a name that
      // starts with the source's name.
      files[entry.path().string().substr(source_.string().size())] = Slurp(entry.path());
    }
    return files;
  }

  const Beside five_ = {{".000", "a"}, {".001", "b"}, {".002", "c"}, {".003", "d"}, {".004", "e"}};
  // The brackets and the star would act as wildcards if the name were ever used as a search
  // pattern.
  const std::string name_ = "a[1]*.bas";
  TempFolder folder_;
  // Members are initialised in the order of declaration, so this must stay below name_ and
  // folder_, which it uses.
  const Path source_ = folder_.Write(name_, "new");
  FakePrompts user_;
};

TEST_F(Backup, ShiftsOlderGenerationsAndClosesGapsWithoutAWord) {
  // Four older backups fit beside the new one, so nothing has to be deleted. The gaps close in
  // order: .017 becomes .004.
  Given({{".000", "a"}, {".002", "b"}, {".003", "c"}, {".017", "d"}});
  EXPECT_TRUE(BackupFile(source_, user_));
  EXPECT_EQ(Found(),
            (Beside{{".000", "new"}, {".001", "a"}, {".002", "b"}, {".003", "c"}, {".004", "d"}}));
  EXPECT_THAT(user_.Questions, IsEmpty());
  EXPECT_THAT(user_.Messages, IsEmpty());
}

TEST_F(Backup, LeavesOtherFilesAlone) {
  // Only a dot and three digits make a generation, and .100 is not taken for one although .017 is.
  Beside others = {{".0old", "a"}, {".0001", "b"}, {".01", "c"}, {".100", "d"}, {"x.000", "e"}};
  Given(others);
  EXPECT_TRUE(BackupFile(source_, user_));
  others[".000"] = "new";
  EXPECT_EQ(Found(), others);
}

TEST_F(Backup, IsNoMoreReadableThanItsSource) {
  using std::filesystem::perms;
  permissions(source_, perms::owner_read | perms::owner_write);
  ASSERT_TRUE(BackupFile(source_, user_));
  EXPECT_EQ(status(BackupName(source_)).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Backup, DeletesTheOldestOfFiveWhenAllowed) {
  Given(five_);
  user_.Answers = {true};
  EXPECT_TRUE(BackupFile(source_, user_));
  EXPECT_THAT(user_.Questions, ElementsAre("Kill old backup " + source_.string() + ".004 ?"));
  EXPECT_EQ(Found(),
            (Beside{{".000", "new"}, {".001", "a"}, {".002", "b"}, {".003", "c"}, {".004", "d"}}));
}

TEST_F(Backup, AfterAnAbortedRotationReplacesTheNewestOnlyWhenAllowed) {
  Given(five_);
  // With no answer queued the prompt counts as a refusal, which stops the backup before anything
  // moves.
  EXPECT_FALSE(BackupFile(source_, user_));
  EXPECT_THAT(user_.Messages, ElementsAre("Aborting"));
  EXPECT_EQ(Found(), five_);

  // The first answer refuses to delete .004, the second allows overwriting .000. The other four
  // then stay where they are.
  user_.Answers = {false, true};
  EXPECT_TRUE(BackupFile(source_, user_));
  Beside expected = five_;
  expected[".000"] = "new";
  EXPECT_EQ(Found(), expected);
}

TEST_F(Backup, ARenameThatFailsEndsTheRotationAndLosesNothing) {
  const Beside old = {{".000", "a"}, {".002", "b"}};
  Given(old);
  // A directory holds the name .001, so closing the gap from .002 fails at the first rename.
  create_directory(BackupName(source_, 1));
  EXPECT_FALSE(BackupFile(source_, user_));
  EXPECT_THAT(user_.Messages,
              ElementsAre(StartsWith("Error Naming " + name_ + ".002 as " + name_ + ".001")));
  EXPECT_EQ(Found(), old);
}

TEST_F(Backup, ReportsACopyThatCannotBeWritten) {
  create_directory(BackupName(source_));
  EXPECT_FALSE(BackupFile(source_, user_));
  EXPECT_THAT(user_.Messages, ElementsAre(StartsWith(source_.string() + ".000\r\n")));
}

TEST_F(Backup, AMissingSourceCostsNoOldBackup) {
  Given(five_);
  remove(source_);
  // Both possible questions would get a yes, so only noticing the missing source in time keeps the
  // five files.
  user_.Answers = {true, true};
  EXPECT_FALSE(BackupFile(source_, user_));
  EXPECT_EQ(Found(), five_);
}

}  // namespace
}  // namespace quilmar

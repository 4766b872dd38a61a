/*
 * Checks what SaveBuffer() writes back to a file, what it asks first, and what stays untouched
 * when it is refused or fails. The fixture loads a small file and marks its third line as deleted
 * before each test.
 */
#include "core/buffer_save.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;

class BufferSave : public testing::Test {
 protected:
  // Mixes LF with CR LF, holds a byte above 127 and has no final line end, so any normalising
  // would show.
  static constexpr const char* Source = "c\nb\xE9\r\nd\na";

  BufferSave() {
    buffer.LoadFile(file);
    buffer.SetDeleted(2, true);
  }

  TempFolder folder;
  Path file = folder.Write("a.bas", Source);
  clsAnsiBuffer buffer;
  FakePrompts user;
};

TEST_F(BufferSave, LeavesOutTheDeletedLinesAndChangesNoOtherByte) {
  user.Answers = {true};
  EXPECT_TRUE(SaveBuffer(buffer, user).Saved);
  EXPECT_THAT(user.Questions,
              ElementsAre("File " + file.string() + " already Exists.\r\nReplace it ?"));
  EXPECT_EQ(Slurp(file), "c\nb\xE9\r\na");
  // The deleted line "d" leaves the buffer too once the save succeeds.
  EXPECT_EQ(buffer.List(2), "a");
  EXPECT_EQ(buffer.FileName(), file);
}

TEST_F(BufferSave, SortedOrderIsAskedForAndNeverWritesTheMark) {
  buffer.SetSorted(true);
  EXPECT_FALSE(SaveBuffer(buffer, user).Saved);
  EXPECT_THAT(user.Questions, ElementsAre("Save in current sort order ?"));

  // One yes is for the sort order, the other for replacing the file. This way of saving writes "d"
  // as well, without its mark, and ends each line in LF.
  user.Answers = {true, true};
  EXPECT_TRUE(SaveBuffer(buffer, user).Saved);
  EXPECT_EQ(Slurp(file), "a\nb\xE9\nc\nd\n");
}

TEST_F(BufferSave, DecliningOrFailingKeepsTheFileAndTheMarks) {
  const SaveResult declined = SaveBuffer(buffer, user);
  EXPECT_FALSE(declined.Saved);
  EXPECT_FALSE(declined.Error);

  // The file is read-only, so the write fails although the user agrees.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  user.Answers = {true};
  const SaveResult failed = SaveBuffer(buffer, user);
  EXPECT_FALSE(failed.Saved);
  EXPECT_EQ(failed.Error, std::errc::permission_denied);

  EXPECT_EQ(Slurp(file), Source);
  EXPECT_TRUE(buffer.Deleted(2));
}

}  // namespace
}  // namespace quilmar

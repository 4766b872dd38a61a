/*
 * Stores page lines as records and checks both the bytes of the file and the lines read back.
 * Numbered records carry their own index as text, so a stretch of a store can be checked without
 * keeping what went in. Each test opens the doc file before it stores anything, and the cases
 * press on the width of a record, the number of records and the room on the disk.
 */
#include "reports/record_store.h"

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

using namespace std::string_literals;

ZOLine Numbered(int number) { return {.Y = 1, .Text = std::to_string(number)}; }

void ExpectNumbered(const RecordStore& store, int begin, int end) {
  std::vector<ZOLine> lines;
  ASSERT_FALSE(store.Read(begin, end, lines));
  ASSERT_EQ(std::ssize(lines), end - begin);
  for (int i = begin; i < end; ++i) ASSERT_EQ(lines[i - begin], Numbered(i));
}

TEST(RecordStore, FileHoldsRecordsOfTwoHundredBytesAndNothingElse) {
  const ZOLine first{.Y = 0x1234,
                     .X = -2,
                     .Font = {.Name = "Café", .Size = 8.25, .Bold = true, .Italic = true},
                     .PageMark = true,
                     .Advance = false,
                     .Text = "  text"};
  // Y 70000 is stored as 32767, the name keeps 50 of its 60 characters and the text 132 of its
  // 140. This record cannot come back as it went in, so only the first is read and compared.
  const ZOLine oversized{.Y = 70000,
                         .Font = {.Name = std::string(60, 'n'), .Underline = true},
                         .Text = std::string(140, 't')};
  RecordStore store;
  ASSERT_FALSE(store.OpenDocFile());
  ASSERT_FALSE(store.Store(first));
  ASSERT_FALSE(store.Store(oversized));
  ASSERT_FALSE(store.Flush());

  // Position 2 + 2, name 50, size 4, five flags of two bytes each and text 132 make 200 bytes.
  EXPECT_EQ(Slurp(store.DocFileName()),
            "\x34\x12\xFE\xFF"s + "Caf\xE9" + std::string(46, ' ') + "\x00\x00\x04\x41"s +
                "\xFF\xFF\x00\x00\xFF\xFF\xFF\xFF\x00\x00"s + "  text" + std::string(126, ' ') +
                "\xFF\x7F\x00\x00"s + std::string(50, 'n') + "\x00\x00\x00\x00"s +
                "\x00\x00\xFF\xFF\x00\x00\x00\x00\xFF\xFF"s + std::string(132, 't'));
  std::vector<ZOLine> lines;
  ASSERT_FALSE(store.Read(0, 1, lines));
  EXPECT_THAT(lines, testing::ElementsAre(first));
}

TEST(RecordStore, TemporaryFileIsPrivateAndGoesWithItsStore) {
  using std::filesystem::perms;
  Path file;
  {
    RecordStore store;
    ASSERT_FALSE(store.OpenDocFile());
    file = store.DocFileName();
    EXPECT_THAT(FileNameOf(file), testing::StartsWith("FG_"));
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
  }
  EXPECT_FALSE(FileExists(file));
}

TEST(RecordStore, TakesMoreRecordsThanSixteenBitsCount) {
  RecordStore store;
  ASSERT_FALSE(store.OpenDocFile());
  for (int i = 0; i < 40'000; ++i) ASSERT_FALSE(store.Store(Numbered(i)));
  EXPECT_GT(file_size(store.DocFileName()), 39'000 * RecordSize);
  // This range straddles 32767, the largest number that sixteen signed bits hold.
  ExpectNumbered(store, 32'700, 32'800);
  ExpectNumbered(store, 39'000, 40'000);
}

TEST(RecordStore, FullDiskIsReportedAndLosesNothing) {
  RecordStore store;
  ASSERT_FALSE(store.OpenDocFile());
  int count = 0;
  {
    // 150,050 bytes are 750 records and 50 bytes of the next, so the limit falls inside a record.
    const FullDisk disk(150'050);
    // The count also rises for the store that fails, so the check below expects the refused record
    // to be readable as well.
    while (count < 5000 && !store.Store(Numbered(count++))) {
    }
  }
  EXPECT_LT(count, 5000);
  ExpectNumbered(store, 0, count);
}

}  // namespace
}  // namespace quilmar

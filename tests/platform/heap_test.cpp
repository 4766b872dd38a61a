#include "platform/heap.h"

#include <sys/mman.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quilmar {
namespace {

using namespace std::chrono_literals;

/// A block of whole large pages in a mapping of its own, so that advice given to it shows.
class MappedBlock {
 public:
  explicit MappedBlock(std::size_t pages) : bytes_((pages + 1) * LargePageBytes) {
    mapped_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const auto at = reinterpret_cast<std::uintptr_t>(mapped_);
    block_ = {
        reinterpret_cast<std::byte*>((at + LargePageBytes - 1) / LargePageBytes * LargePageBytes),
        pages * LargePageBytes};
  }
  MappedBlock(const MappedBlock&) = delete;
  MappedBlock& operator=(const MappedBlock&) = delete;
  ~MappedBlock() { munmap(mapped_, bytes_); }

  const ExpectedBlock& Block() const { return block_; }

 private:
  std::size_t bytes_;
  void* mapped_;
  ExpectedBlock block_;
};

bool Provided(const std::byte* start, std::size_t bytes) {
  std::vector<unsigned char> resident(bytes / 4096);
  if (mincore(const_cast<std::byte*>(start), bytes, resident.data()) != 0) return false;
  for (const unsigned char page : resident) {
    if ((page & 1U) == 0) return false;
  }
  return true;
}

/// The flags that the system keeps for the mapping that holds `at`.
std::string MappingFlags(const std::byte* at) {
  std::ifstream maps("/proc/self/smaps");
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  bool within = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    if (std::istringstream range(line); range >> std::hex >> begin >> dash >> end && dash == '-') {
      within = address >= begin && address < end;
    } else if (within && line.starts_with("VmFlags:")) {
      return line;
    }
  }
  return {};
}

TEST(ProvideFirstLargePage, ProvidesThePageAndGivesTheRestOfTheBlock) {
  const MappedBlock mapped(3);
  const ExpectedBlock& block = mapped.Block();
  block.Start[100] = std::byte{'a'};

  const ExpectedBlock rest = ProvideFirstLargePage(block, 1h);
  EXPECT_EQ(rest.Start, block.Start + LargePageBytes);
  EXPECT_EQ(rest.Bytes, 2 * LargePageBytes);
  if (!Provided(block.Start, LargePageBytes)) GTEST_SKIP() << "The system provides no pages ahead.";
  EXPECT_EQ(block.Start[100], std::byte{'a'});
  EXPECT_FALSE(Provided(rest.Start, rest.Bytes));
  EXPECT_EQ(MappingFlags(rest.Start).find(" nh"), std::string::npos);

  // Less than a page is left as it is.
  const ExpectedBlock small{block.Start, 4096};
  EXPECT_EQ(ProvideFirstLargePage(small, 1h).Bytes, small.Bytes);
}

TEST(ProvideFirstLargePage, TakesSmallPagesForTheRestWhereTheLargeOneCameSlowly) {
  const MappedBlock mapped(2);
  const ExpectedBlock rest = ProvideFirstLargePage(mapped.Block(), 0ns);
  if (!Provided(mapped.Block().Start, LargePageBytes)) {
    GTEST_SKIP() << "The system provides no pages ahead.";
  }
  EXPECT_NE(MappingFlags(rest.Start).find(" nh"), std::string::npos) << MappingFlags(rest.Start);
  EXPECT_EQ(MappingFlags(mapped.Block().Start).find(" nh"), std::string::npos);
}

}  // namespace
}  // namespace quilmar

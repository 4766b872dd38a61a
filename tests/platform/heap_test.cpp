#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quilmar {
namespace {

using namespace std::chrono_literals;

TEST(LargePageTimes, SlowOnceMostOfEnoughPagesCameSlowly) {
  constexpr auto Quick = 50us;
  constexpr auto Slowly = 4500us;
  struct Case {
    std::vector<std::pair<std::size_t, std::chrono::nanoseconds>> Notes;
    bool Slow;
  };
  const std::vector<Case> cases = {
      {{}, false},
      // A single page, or a few, tell too little.
      {{{1, Slowly}}, false},
      {{{1, Slowly}, {2, Slowly}}, false},
      {{{1, Slowly}, {2, Slowly}, {2, Slowly}}, true},
      // The time is shared out over the pages that took it.
      {{{2, 1500us}, {2, 1500us}}, false},
      {{{2, 2500us}, {2, 2500us}}, true},
      // Half of them is not more than half.
      {{{2, Quick}, {2, Slowly}}, false},
      {{{1, Quick}, {2, Quick}, {2, Slowly}, {2, Slowly}, {2, Slowly}}, true},
      {{{1, Quick}, {2, Quick}, {2, Quick}, {2, Quick}, {2, Slowly}}, false},
  };
  for (std::size_t at = 0; at < cases.size(); ++at) {
    LargePageTimes times;
    for (const auto& [pages, took] : cases[at].Notes) times.Note(pages, took);
    EXPECT_EQ(times.Slow(), cases[at].Slow) << "case " << at;
  }
}

TEST(ExpectAllocations, ProvidesTheFirstPageOfTheBlockAtOnce) {
  const ExpectedBlock block = ExpectAllocations(4 * LargePageBytes);
  ASSERT_GE(block.Bytes, LargePageBytes);
  std::vector<unsigned char> resident(LargePageBytes / 4096);
  ASSERT_EQ(mincore(block.Start, LargePageBytes, resident.data()), 0);
  std::size_t provided = 0;
  for (const unsigned char page : resident) provided += page & 1U;
  if (provided == 0) GTEST_SKIP() << "The system provides no pages ahead of their first write.";
  EXPECT_EQ(provided, resident.size());
}

TEST(TakePages, GivesMemoryThatGoesBackToTheSystemAtOnce) {
  constexpr std::size_t Bytes = 1 << 20;
  auto* const start = static_cast<unsigned char*>(TakePages(Bytes));
  ASSERT_NE(start, nullptr);
  start[0] = 1;
  start[Bytes - 1] = 2;
  std::vector<unsigned char> resident(Bytes / 4096);
  EXPECT_EQ(mincore(start, Bytes, resident.data()), 0);
  GivePagesBack(start, Bytes);
  // The pages are no longer the process's at all.
  EXPECT_EQ(mincore(start, Bytes, resident.data()), -1);
  EXPECT_EQ(TakePages(0), nullptr);
}

TEST(GivingBackRoom, HasAHeapGiveBackWhatIsFreedAtItsEnd) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer's heap keeps memory by rules of its own.";
#endif
  // Has the heaps keep up to twice that at their ends.
  ExpectAllocations(4 * LargePageBytes);
  static constexpr std::size_t Pieces = 32;
  static constexpr std::size_t PieceBytes = 128 << 10;
  // What the heaps hold before and after the pieces, written to, are freed on a thread of its own.
  const auto heldAroundFreeing = [](bool givingBack) {
    std::pair<std::size_t, std::size_t> held;
    std::thread([&] {
      std::vector<std::vector<char>> pieces;
      // Blocks of the list itself would lie between them otherwise.
      pieces.reserve(Pieces);
      for (std::size_t piece = 0; piece < Pieces; ++piece) {
        pieces.emplace_back(PieceBytes);
      }
      held.first = mallinfo2().arena;
      std::optional<GivingBackRoom> room;
      if (givingBack) room.emplace();
      pieces.clear();
      held.second = mallinfo2().arena;
    }).join();
    return held;
  };
  const auto [beforeKept, kept] = heldAroundFreeing(false);
  EXPECT_EQ(kept, beforeKept);
  const auto [beforeGivenBack, givenBack] = heldAroundFreeing(true);
  EXPECT_LE(givenBack + Pieces * PieceBytes / 2, beforeGivenBack);
}

}  // namespace
}  // namespace quilmar

#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

namespace quilmar {
namespace {

/// Whether the system has been seen to back a large page more slowly than small pages; the blocks
/// expected from then on come in small pages.
std::atomic<bool> largePagesSlow = false;

#ifdef MADV_POPULATE_WRITE
/// Has the system provide `pages` large pages from `start`, and says whether they took it longer
/// than `slow` each, which it then keeps in mind.
bool Provide(std::byte* start, std::size_t pages, std::chrono::nanoseconds slow) {
  const auto began = std::chrono::steady_clock::now();
  madvise(start, pages * LargePageBytes, MADV_POPULATE_WRITE);
  const bool slowly = std::chrono::steady_clock::now() - began > slow * pages;
  if (slowly) largePagesSlow.store(true, std::memory_order_relaxed);
  return slowly;
}
#endif

/// Cuts a block of `bytes`, at most `most`, from the calling thread's heap, in large pages unless
/// they came slowly, and leaves it there.
ExpectedBlock Expect(std::size_t bytes, std::size_t most) {
  // A block that is freed untouched stays on the heap, marked as it is, for others to be cut from.
  mallopt(M_MMAP_MAX, 0);
  bytes = std::min(bytes, most) / LargePageBytes * LargePageBytes;
  void* block = std::aligned_alloc(LargePageBytes, bytes);
  if (block == nullptr) return {};
  const ExpectedBlock expected{static_cast<std::byte*>(block), bytes};
  if (!largePagesSlow.load(std::memory_order_relaxed)) {
    madvise(block, bytes, MADV_HUGEPAGE);
    // The next allocations start with the first page, so it is provided now: that tells how soon
    // the system backs large pages.
    ProvideFirstLargePage(expected);
  }
  std::free(block);
  return expected;
}

}  // namespace

ExpectedBlock ExpectAllocations(std::size_t bytes) {
  constexpr std::size_t Most = 256 * LargePageBytes;
  if (bytes < 2 * LargePageBytes) return {};
  // What is freed stays up to twice this, on every heap: a worker's block is smaller.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * std::min(bytes, Most)));
  return Expect(bytes, Most);
}

void ProvidePart(const ExpectedBlock& block, int part, int parts) {
#ifdef MADV_POPULATE_WRITE
  // Whole large pages each, so that no two parts share one.
  const std::size_t pages = block.Bytes / LargePageBytes;
  const auto share = [&](int of) {
    return pages * static_cast<std::size_t>(of) / static_cast<std::size_t>(parts);
  };
  const std::size_t first = share(part);
  const std::size_t end = share(part + 1);
  if (end > first) Provide(block.Start + first * LargePageBytes, end - first, SlowLargePage);
#else
  static_cast<void>(block);
  static_cast<void>(part);
  static_cast<void>(parts);
#endif
}

ExpectedBlock ProvideFirstLargePage(const ExpectedBlock& block, std::chrono::nanoseconds slow) {
#ifdef MADV_POPULATE_WRITE
  if (block.Bytes < LargePageBytes) return block;
  const ExpectedBlock rest{block.Start + LargePageBytes, block.Bytes - LargePageBytes};
  if (Provide(block.Start, 1, slow) && rest.Bytes > 0) {
    madvise(rest.Start, rest.Bytes, MADV_NOHUGEPAGE);
  }
  return rest;
#else
  static_cast<void>(slow);
  return block;
#endif
}

void ExpectWorkerAllocations(std::size_t bytes) {
  // Half a piece, as the block must lie within one along with what the heap holds already.
  if (bytes >= 2 * LargePageBytes) Expect(bytes, 16 * LargePageBytes);
}

void ShareHeaps() {
  // About one for each thread that a parse runs at once.
  constexpr int MostHeaps = 16;
  static const bool shared = mallopt(M_ARENA_MAX, MostHeaps) != 0;
  static_cast<void>(shared);
}

}  // namespace quilmar

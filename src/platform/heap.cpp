#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>

namespace quilmar {
namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;

/// The heaps are the program's, and so is what they give back: the largest expectation holds.
void KeepFreedUpTo(std::size_t bytes) {
  static std::atomic<std::size_t> kept = 0;
  std::size_t before = kept.load();
  while (before < bytes && !kept.compare_exchange_weak(before, bytes)) {
  }
  if (before < bytes) mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
}

void Expect(std::size_t bytes, std::size_t most) {
  if (bytes < 2 * LargePage) return;
  bytes = std::min(bytes, most) / LargePage * LargePage;

  // A block that is freed untouched stays on the heap, marked as it is, for others to be cut from.
  mallopt(M_MMAP_MAX, 0);
  KeepFreedUpTo(2 * bytes);
  const std::unique_ptr<void, decltype(&std::free)> block(std::aligned_alloc(LargePage, bytes),
                                                          &std::free);
  if (block) madvise(block.get(), bytes, MADV_HUGEPAGE);
}

}  // namespace

void ExpectAllocations(std::size_t bytes) { Expect(bytes, 256 * LargePage); }

void ExpectWorkerAllocations(std::size_t bytes) {
  // Half a piece, as the block must lie within one along with what the heap holds already.
  Expect(bytes, 16 * LargePage);
}

void ShareHeaps() {
  // About one for each thread that a parse runs at once.
  constexpr int MostHeaps = 16;
  static const bool shared = mallopt(M_ARENA_MAX, MostHeaps) != 0;
  static_cast<void>(shared);
}

}  // namespace quilmar

#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quilmar {
namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;

/// Cuts a block of `bytes`, at most `most`, from the calling thread's heap in large pages, and
/// leaves it there.
void Expect(std::size_t bytes, std::size_t most) {
  // A block that is freed untouched stays on the heap, marked as it is, for others to be cut from.
  mallopt(M_MMAP_MAX, 0);
  bytes = std::min(bytes, most) / LargePage * LargePage;
  const std::unique_ptr<void, decltype(&std::free)> block(std::aligned_alloc(LargePage, bytes),
                                                          &std::free);
  if (block) madvise(block.get(), bytes, MADV_HUGEPAGE);
}

}  // namespace

void ExpectAllocations(std::size_t bytes) {
  constexpr std::size_t Most = 256 * LargePage;
  if (bytes < 2 * LargePage) return;
  // What is freed stays up to twice this, on every heap: a worker's block is smaller.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * std::min(bytes, Most)));
  Expect(bytes, Most);
}

void ExpectWorkerAllocations(std::size_t bytes) {
  // Half a piece, as the block must lie within one along with what the heap holds already.
  if (bytes >= 2 * LargePage) Expect(bytes, 16 * LargePage);
}

void ShareHeaps() {
  // About one for each thread that a parse runs at once.
  constexpr int MostHeaps = 16;
  static const bool shared = mallopt(M_ARENA_MAX, MostHeaps) != 0;
  static_cast<void>(shared);
}

}  // namespace quilmar

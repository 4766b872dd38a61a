#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quilmar {

void ExpectAllocations(std::size_t bytes) {
  constexpr std::size_t LargePage = std::size_t{2} << 20;
  constexpr std::size_t Most = 256 * LargePage;
  if (bytes < 2 * LargePage) return;
  bytes = std::min(bytes, Most) / LargePage * LargePage;

  // A block that is freed untouched stays on the heap, marked as it is, for others to be cut from.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
  const std::unique_ptr<void, decltype(&std::free)> block(std::aligned_alloc(LargePage, bytes),
                                                          &std::free);
  if (block) madvise(block.get(), bytes, MADV_HUGEPAGE);
}

void ShareHeaps() {
  // About one for each thread that a parse runs at once.
  constexpr int MostHeaps = 16;
  static const bool shared = mallopt(M_ARENA_MAX, MostHeaps) != 0;
  static_cast<void>(shared);
}

}  // namespace quilmar

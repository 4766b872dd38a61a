#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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

void ProvidePages(const void* start, std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
  // Only whole pages inside the buffer; a system without the request ignores it.
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

void ShareHeaps() {
  static const bool shared = mallopt(M_ARENA_MAX, 2) != 0;
  static_cast<void>(shared);
}

}  // namespace quilmar

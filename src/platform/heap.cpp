#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

namespace quilmar {
namespace {

/// How soon the system has backed the large pages that the process had it provide ahead.
LargePageTimes largePageTimes;

/// What a heap keeps free at its end since blocks were expected; none before.
std::atomic<int> keptAtEnd = 0;

/// Has the system provide `pages` pages from `start`, timed until the system is known to back large
/// pages slowly: until then they are large ones.
void Provide(std::byte* start, std::size_t pages) {
#ifdef MADV_POPULATE_WRITE
  const auto began = std::chrono::steady_clock::now();
  if (madvise(start, pages * LargePageBytes, MADV_POPULATE_WRITE) != 0) return;
  if (!largePageTimes.Slow()) largePageTimes.Note(pages, std::chrono::steady_clock::now() - began);
#else
  static_cast<void>(start);
  static_cast<void>(pages);
#endif
}

/// Cuts a block of `bytes`, at most `most`, from the calling thread's heap, in large pages unless
/// they come slowly, and leaves it there.
ExpectedBlock Expect(std::size_t bytes, std::size_t most) {
  // A block that is freed untouched stays on the heap, marked as it is, for others to be cut from.
  mallopt(M_MMAP_MAX, 0);
  bytes = std::min(bytes, most) / LargePageBytes * LargePageBytes;
  void* block = std::aligned_alloc(LargePageBytes, bytes);
  if (block == nullptr) return {};
  const ExpectedBlock expected{static_cast<std::byte*>(block), bytes};
  // The next allocations start with the first page, which tells how soon the system backs large
  // pages.
  madvise(block, bytes, largePageTimes.Slow() ? MADV_NOHUGEPAGE : MADV_HUGEPAGE);
  Provide(expected.Start, 1);
  std::free(block);
  return expected;
}

}  // namespace

ExpectedBlock ExpectAllocations(std::size_t bytes) {
  constexpr std::size_t Most = 256 * LargePageBytes;
  if (bytes < 2 * LargePageBytes) return {};
  // What is freed stays up to twice this, on every heap: a worker's block is smaller.
  keptAtEnd = static_cast<int>(2 * std::min(bytes, Most));
  mallopt(M_TRIM_THRESHOLD, keptAtEnd);
  return Expect(bytes, Most);
}

void LargePageTimes::Note(std::size_t pages, std::chrono::nanoseconds took) {
  pages_.fetch_add(pages, std::memory_order_relaxed);
  if (took > SlowLargePage * pages) slowPages_.fetch_add(pages, std::memory_order_relaxed);
}

bool LargePageTimes::Slow() const {
  const std::size_t pages = pages_.load(std::memory_order_relaxed);
  return pages >= Enough && 2 * slowPages_.load(std::memory_order_relaxed) > pages;
}

void ProvidePart(const ExpectedBlock& block, int part, int parts) {
  // Whole large pages each, so that no two parts share one.
  const std::size_t pages = block.Bytes / LargePageBytes;
  const auto share = [&](int of) {
    return pages * static_cast<std::size_t>(of) / static_cast<std::size_t>(parts);
  };
  const std::size_t first = share(part);
  const std::size_t end = share(part + 1);
  if (end > first) Provide(block.Start + first * LargePageBytes, end - first);
}

void ExpectWorkerAllocations(std::size_t bytes) {
  // Half a piece, as the block must lie within one along with what the heap holds already.
  if (bytes >= 2 * LargePageBytes) Expect(bytes, 16 * LargePageBytes);
}

void GiveFreePagesBack() {
  // The room that `ExpectAllocations` left, if any, lies at the end of the run's thread's heap.
  malloc_trim(static_cast<std::size_t>(keptAtEnd.load()));
}

void* TakePages(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) throw std::bad_alloc();
  return start;
}

void GivePagesBack(void* start, std::size_t bytes) {
  if (start != nullptr) munmap(start, bytes);
}

GivingBackRoom::GivingBackRoom() {
  // What the heap keeps by default.
  constexpr int KeptFreeBytes = 128 << 10;
  if (keptAtEnd != 0) mallopt(M_TRIM_THRESHOLD, KeptFreeBytes);
}

GivingBackRoom::~GivingBackRoom() {
  if (keptAtEnd != 0) mallopt(M_TRIM_THRESHOLD, keptAtEnd);
}

}  // namespace quilmar

/// Prepares the heap for tables that are about to be built.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

namespace quilmar {

/// The size of a large page, where the system offers them.
inline constexpr std::size_t LargePageBytes = std::size_t{2} << 20;

/// About twice what the system takes to back a large page's worth of small pages. A large page
/// usually takes it a tenth of that; in a virtual machine that has handed its free memory back to
/// the host, though, it takes several milliseconds, and small pages no longer than usual.
inline constexpr std::chrono::microseconds SlowLargePage{1000};

/// Tells from the large pages that the system has provided ahead so far whether it backs them
/// slowly: it does once more than half of at least `Enough` pages took longer than
/// `SlowLargePage` each. A few pages may come slowly anywhere.
class LargePageTimes {
 public:
  static constexpr std::size_t Enough = 4;

  /// The system took `took` to provide `pages` pages.
  void Note(std::size_t pages, std::chrono::nanoseconds took);
  bool Slow() const;

 private:
  std::atomic<std::size_t> pages_ = 0;
  std::atomic<std::size_t> slowPages_ = 0;
};

/// The memory that the next allocations of a thread are cut from, while it lies free on the heap.
/// Nothing may be written to it but by those allocations.
struct ExpectedBlock {
  std::byte* Start = nullptr;
  std::size_t Bytes = 0;
};

/// Has the next `bytes` of the calling thread's allocations come from large pages, where the system
/// offers them and has not been seen to back them slowly. Asking for memory in small pages, one
/// fault each, is otherwise a third of a large run's time, and freeing them all at the end takes
/// long too. The block's first page is provided at once, and timed while it is a large one. Says
/// where they will lie, if the heap has laid out a block for them.
ExpectedBlock ExpectAllocations(std::size_t bytes);

/// Has the system provide part `part` of `parts` of the block's pages at once, as the first write
/// to each would, and leaves their bytes as they are. Backing fresh pages is most of what a first
/// write into them costs, and several threads can have it done side by side. The large pages are
/// timed. Where the system cannot provide pages ahead, they come as they are written.
void ProvidePart(const ExpectedBlock& block, int part, int parts);

/// The same for a thread that the program started, whose heap grows in pieces of 64 MB at most:
/// it expects no more than fits in one.
void ExpectWorkerAllocations(std::size_t bytes);

/// While one lasts, a heap gives the free room at its end back to the system as something is freed
/// there. Otherwise every heap keeps up to twice what the run's thread last expected, which is
/// memory held for nothing on the heap of a thread whose work is done.
class GivingBackRoom {
 public:
  GivingBackRoom();
  ~GivingBackRoom();
  GivingBackRoom(const GivingBackRoom&) = delete;
  GivingBackRoom& operator=(const GivingBackRoom&) = delete;
};

/// Has every heap give the system the pages that lie free within it, but for the room at the end of
/// the run's thread's heap that `ExpectAllocations` laid out. This takes a while on heaps from
/// which many blocks were freed, and the threads that allocate meanwhile wait for it heap by heap.
void GiveFreePagesBack();

/// Memory straight from the system, in whole pages, which goes back to it as soon as it is freed,
/// where a heap would keep it: for large lists that are freed well before the process ends.
/// Throws `std::bad_alloc` where there is none.
void* TakePages(std::size_t bytes);
void GivePagesBack(void* start, std::size_t bytes);

/// Has a container take its memory by `TakePages`.
template <typename T>
struct PageAllocator {
  using value_type = T;  // NOLINT(readability-identifier-naming): the name that containers use

  PageAllocator() = default;
  template <typename Other>
  explicit PageAllocator(const PageAllocator<Other>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(TakePages(count * sizeof(T))); }
  void deallocate(T* start, std::size_t count) { GivePagesBack(start, count * sizeof(T)); }

  friend bool operator==(const PageAllocator& /*left*/, const PageAllocator& /*right*/) {
    return true;
  }
};

}  // namespace quilmar

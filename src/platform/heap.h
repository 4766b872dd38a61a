/// Prepares the heap for tables that are about to be built.
#pragma once

#include <chrono>
#include <cstddef>

namespace quilmar {

/// The size of a large page, where the system offers them.
inline constexpr std::size_t LargePageBytes = std::size_t{2} << 20;

/// About twice what the system takes to back a large page's worth of small pages. A large page
/// usually takes it a tenth of that; in a virtual machine that has handed its free memory back to
/// the host, though, it takes several milliseconds, and small pages no longer than usual.
inline constexpr std::chrono::microseconds SlowLargePage{1000};

/// The memory that the next allocations of a thread are cut from, while it lies free on the heap.
/// Nothing may be written to it but by those allocations.
struct ExpectedBlock {
  std::byte* Start = nullptr;
  std::size_t Bytes = 0;
};

/// Has the next `bytes` of the calling thread's allocations come from large pages, where the system
/// offers them. Asking for memory in small pages, one fault each, is otherwise a third of a large
/// run's time, and freeing them all at the end takes long too. The first page is provided at once:
/// where the system took long over it, as `ProvideFirstLargePage` tells, the rest of the block and
/// every later one come in small pages. Says where they will lie, if the heap has laid out a block
/// for them.
ExpectedBlock ExpectAllocations(std::size_t bytes);

/// Has the system provide part `part` of `parts` of the block's pages at once, as the first write
/// to each would, and leaves their bytes as they are. Backing fresh pages is most of what a first
/// write into them costs, and several threads can have it done side by side. Where they took the
/// system longer than `SlowLargePage` each, later blocks come in small pages. Where the system
/// cannot provide pages ahead, they come as they are written.
void ProvidePart(const ExpectedBlock& block, int part, int parts);

/// Has the system provide the block's first large page here and now, and says what is left of the
/// block. Where that took longer than `slow`, the rest of the block, and every block expected from
/// then on, comes in small pages.
ExpectedBlock ProvideFirstLargePage(const ExpectedBlock& block,
                                    std::chrono::nanoseconds slow = SlowLargePage);

/// The same for a thread that the program started, whose heap grows in pieces of 64 MB at most:
/// it expects no more than fits in one.
void ExpectWorkerAllocations(std::size_t bytes);

/// Limits the heaps that threads starting from now on take their memory from. A heap for each of
/// many threads keeps what the thread once held long after it was freed, while the readers of a
/// parse, which allocate all the time, would wait for one another on a heap that they share.
void ShareHeaps();

}  // namespace quilmar

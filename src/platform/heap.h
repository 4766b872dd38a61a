/// Prepares the heap for tables that are about to be built.
#pragma once

#include <cstddef>

namespace quilmar {

/// Has the next `bytes` of allocations come from large pages, where the system offers them. Asking
/// for memory in small pages, one fault each, is otherwise a third of a large run's time.
void ExpectAllocations(std::size_t bytes);

/// Has the system give the pages of `bytes` at `start` their memory now, where it can, instead of
/// at the first write to each. Their contents stay as they are. On a virtual machine a fault costs
/// more than a millisecond for each megabyte, so a worker does this for a buffer that the run's
/// thread is about to fill.
void ProvidePages(const void* start, std::size_t bytes);

/// Has threads that start from now on share a heap beside the first thread's. Each would otherwise
/// get a heap of its own, which keeps what the thread once held long after it was freed.
void ShareHeaps();

}  // namespace quilmar

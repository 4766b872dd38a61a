/// Prepares the heap for tables that are about to be built.
#pragma once

#include <cstddef>

namespace quilmar {

/// Has the next `bytes` of allocations come from large pages, where the system offers them. Asking
/// for memory in small pages, one fault each, is otherwise a third of a large run's time.
void ExpectAllocations(std::size_t bytes);

/// Has threads that start from now on share a heap beside the first thread's. Each would otherwise
/// get a heap of its own, which keeps what the thread once held long after it was freed.
void ShareHeaps();

}  // namespace quilmar

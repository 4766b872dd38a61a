/// Prepares the heap for tables that are about to be built.
#pragma once

#include <cstddef>

namespace quilmar {

/// Has the next `bytes` of the calling thread's allocations come from large pages, where the system
/// offers them. Asking for memory in small pages, one fault each, is otherwise a third of a large
/// run's time, and freeing them all at the end takes long too.
void ExpectAllocations(std::size_t bytes);

/// The same for a thread that the program started, whose heap grows in pieces of 64 MB at most:
/// it expects no more than fits in one.
void ExpectWorkerAllocations(std::size_t bytes);

/// Limits the heaps that threads starting from now on take their memory from. A heap for each of
/// many threads keeps what the thread once held long after it was freed, while the readers of a
/// parse, which allocate all the time, would wait for one another on a heap that they share.
void ShareHeaps();

}  // namespace quilmar

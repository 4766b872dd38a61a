/// Work on numbered items, spread over threads and taken up again in the items' order.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/heap.h"

namespace quilmar {

/// One thread for each core the machine has, at least one.
int MachineWorkers();

/// Runs `task` on one of the threads that are kept for work, and returns without waiting for it:
/// for letting go of what a finished work leaves behind, which nothing else reads. With one
/// worker, or where no thread can start or has room to, it runs here.
void RunAside(std::function<void()> task, int workers);

/// Destroys `what` by `RunAside`.
template <typename Held>
void LetGoAside(std::unique_ptr<Held> what, int workers) {
  if (!what) return;
  // The task holds the only reference, so that it is the one to let go.
  RunAside([held = std::shared_ptr<Held>(std::move(what))]() mutable { held.reset(); }, workers);
}

/// Has the pages of `block` provided by as many as `workers` threads side by side, and returns once
/// all of them are.
void ProvideSideBySide(const ExpectedBlock& block, int workers);

/// Runs `work(item, stopped)` once for every item from 0 below `count`, on `workers` threads that
/// take the items in rising order. The threads are kept for the next work once this is done, since
/// starting them anew for each short stage of a run costs more than the stage itself. The owner
/// waits for each item with `Await` before it reads what the work left for that item; the work of
/// one item may touch nothing that another item's work or the owner touches before then. With one
/// worker, no thread is started and `Await` does the work.
///
/// The destructor sets `stopped`, which long work looks at now and then to give up early, lets no
/// further item start and waits for those under way. A run that ends early, by a cancel or a
/// failure, so leaves no work going behind it.
class OrderedWork {
 public:
  using Work = std::function<void(int item, const std::atomic<bool>& stopped)>;

  /// Where `ahead` is above 0, no item starts until the owner has awaited the one that many before.
  OrderedWork(int count, int workers, Work work, int ahead = 0);
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;
  ~OrderedWork();

  /// Waits until the work of `item` is done, and throws what it threw. Items are to be awaited in
  /// rising order.
  void Await(int item);
  /// The same, but gives up after `wait` and then says false; an item can be awaited again.
  bool AwaitFor(int item, std::chrono::milliseconds wait);

 private:
  void Serve();
  /// Waits until `item` may start, and says false where the work stops first.
  bool AwaitStart(int item);
  /// Lets no further item start and waits until the threads are done with this.
  void Stop();

  const int count_;
  const int ahead_;
  const Work work_;
  std::atomic<int> next_ = 0;
  std::atomic<bool> stopped_ = false;

  std::mutex mutex_;
  /// A worker has finished an item.
  std::condition_variable finished_;
  /// The owner has come to a further item, or it is stopping: by the item that may start then,
  /// modulo `ahead_`.
  std::vector<std::condition_variable> startable_;
  // Guarded by `mutex_`.
  std::vector<char> done_;
  std::vector<std::exception_ptr> failures_;
  /// Also read without the lock, by a worker that looks out for its item.
  std::atomic<int> awaitedItem_ = 0;
  /// The threads that are serving this work still.
  int serving_ = 0;

  const int threads_;
};

}  // namespace quilmar

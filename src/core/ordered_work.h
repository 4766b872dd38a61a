/// Work on numbered items, spread over threads and taken up again in the items' order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quilmar {

/// One thread for each core the machine has, at least one.
int MachineWorkers();

/// Runs `work(item)` once for every item from 0 below `count`, on `workers` threads that take the
/// items in rising order. The owner waits for each item with `Await` before it reads what the work
/// left for that item; the work of one item may touch nothing that another item's work or the
/// owner touches before then. With one worker, no thread is started and `Await` does the work.
///
/// The destructor lets no further item start and waits for those under way, so a run that stops
/// early, by a cancel or a failure, leaves no thread behind.
class OrderedWork {
 public:
  OrderedWork(int count, int workers, std::function<void(int item)> work);
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;
  ~OrderedWork();

  /// Waits until the work of `item` is done, and throws what it threw. Items are to be awaited in
  /// rising order.
  void Await(int item);

 private:
  void Serve();

  const int count_;
  const std::function<void(int)> work_;
  std::atomic<int> next_ = 0;
  std::atomic<bool> stopped_ = false;

  std::mutex mutex_;
  std::condition_variable finished_;
  /// Guarded by `mutex_`.
  std::vector<char> done_;
  std::vector<std::exception_ptr> failures_;

  std::vector<std::jthread> threads_;
};

}  // namespace quilmar

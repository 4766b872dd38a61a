#include "core/ordered_work.h"

#include <algorithm>

namespace quilmar {

int MachineWorkers() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

OrderedWork::OrderedWork(int count, int workers, std::function<void(int item)> work)
    : count_(count), work_(std::move(work)), done_(count), failures_(count) {
  const int threads = workers <= 1 ? 0 : std::min(workers, count);
  threads_.reserve(threads);
  for (int thread = 0; thread < threads; ++thread) threads_.emplace_back([this] { Serve(); });
}

OrderedWork::~OrderedWork() {
  stopped_.store(true, std::memory_order_relaxed);
  threads_.clear();
}

void OrderedWork::Serve() {
  while (!stopped_.load(std::memory_order_relaxed)) {
    const int item = next_.fetch_add(1, std::memory_order_relaxed);
    if (item >= count_) return;
    std::exception_ptr failure;
    try {
      work_(item);
    } catch (...) {
      failure = std::current_exception();
    }
    const std::scoped_lock lock(mutex_);
    done_[item] = 1;
    failures_[item] = failure;
    finished_.notify_all();
  }
}

void OrderedWork::Await(int item) {
  if (threads_.empty()) {
    work_(item);
    return;
  }
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return done_[item] != 0; });
  if (failures_[item]) std::rethrow_exception(failures_[item]);
}

}  // namespace quilmar

#include "core/ordered_work.h"

#include <algorithm>

#include "platform/heap.h"

namespace quilmar {

int MachineWorkers() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

OrderedWork::OrderedWork(int count, int workers, Work work, int ahead)
    : count_(count),
      ahead_(ahead),
      work_(std::move(work)),
      startable_(std::max(ahead, 0)),
      done_(count),
      failures_(count) {
  const int threads = workers <= 1 ? 0 : std::min(workers, count);
  if (threads > 0) ShareHeaps();
  threads_.reserve(threads);
  for (int thread = 0; thread < threads; ++thread) threads_.emplace_back([this] { Serve(); });
}

OrderedWork::~OrderedWork() {
  {
    const std::scoped_lock lock(mutex_);
    stopped_.store(true, std::memory_order_relaxed);
  }
  for (std::condition_variable& startable : startable_) startable.notify_all();
  threads_.clear();
}

void OrderedWork::Serve() {
  while (!stopped_.load(std::memory_order_relaxed)) {
    const int item = next_.fetch_add(1, std::memory_order_relaxed);
    if (item >= count_) return;
    if (ahead_ > 0) {
      std::unique_lock lock(mutex_);
      startable_[item % ahead_].wait(lock, [&] {
        return item < awaitedItem_ + ahead_ || stopped_.load(std::memory_order_relaxed);
      });
      if (stopped_.load(std::memory_order_relaxed)) return;
    }
    std::exception_ptr failure;
    try {
      work_(item, stopped_);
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
  while (!AwaitFor(item, std::chrono::hours(1))) {
  }
}

bool OrderedWork::AwaitFor(int item, std::chrono::milliseconds wait) {
  if (threads_.empty()) {
    work_(item, stopped_);
    return true;
  }
  std::unique_lock lock(mutex_);
  if (item > awaitedItem_) {
    // Only the items that may start now are told: waking every worker costs the owner a call into
    // the kernel for each.
    const int before = awaitedItem_;
    awaitedItem_ = item;
    if (ahead_ > 0) {
      for (int next = before + ahead_; next < item + ahead_ && next - before - ahead_ < ahead_;
           ++next) {
        startable_[next % ahead_].notify_all();
      }
    }
  }
  if (!finished_.wait_for(lock, wait, [&] { return done_[item] != 0; })) return false;
  if (failures_[item]) std::rethrow_exception(failures_[item]);
  return true;
}

}  // namespace quilmar

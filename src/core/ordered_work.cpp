#include "core/ordered_work.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

namespace quilmar {
namespace {

/// How long the worker of the item that may start next looks out for it before it sleeps: about
/// as long as the owner takes over a few items, where it keeps up with the workers.
constexpr std::chrono::microseconds LookOutTime{200};

/// The threads of the process that are not the first: each takes one task at a time, and waits
/// for the next once it is done. There are as many as were ever busy at once, and they wait until
/// the process ends, which stops them where they wait.
class Threads {
 public:
  static Threads& Shared() {
    static Threads& threads = *new Threads;
    return threads;
  }

  Threads(const Threads&) = delete;
  Threads& operator=(const Threads&) = delete;
  ~Threads() = delete;

  /// Runs `task` on a thread that waits for one, or else on a new thread, so that it never waits
  /// for another task to end. Where no thread can start, it throws and leaves `task` as it was.
  void Run(std::function<void()>&& task) {
    const std::scoped_lock lock(mutex_);
    if (!idle_.empty()) {
      Thread& thread = *idle_.back();
      idle_.pop_back();
      thread.Task = std::move(task);
      thread.Assigned.notify_one();
      return;
    }
    auto thread = std::make_unique<Thread>();
    if (threads_.size() == threads_.capacity()) threads_.reserve(2 * threads_.size() + 1);
    // The new thread takes its task only once this lets go of the lock.
    std::thread([this, &serving = *thread] { Serve(serving); }).detach();
    thread->Task = std::move(task);
    threads_.push_back(std::move(thread));
  }

 private:
  struct Thread {
    std::function<void()> Task;
    std::condition_variable Assigned;
  };

  Threads() = default;

  [[noreturn]] void Serve(Thread& thread) {
    std::unique_lock lock(mutex_);
    while (true) {
      {
        // What the task holds goes with it, before the thread waits for the next.
        const std::function<void()> task = std::exchange(thread.Task, nullptr);
        lock.unlock();
        task();
      }
      lock.lock();
      idle_.push_back(&thread);
      thread.Assigned.wait(lock, [&] { return thread.Task != nullptr; });
    }
  }

  std::mutex mutex_;
  // Guarded by `mutex_`.
  std::vector<std::unique_ptr<Thread>> threads_;
  std::vector<Thread*> idle_;
};

}  // namespace

int MachineWorkers() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

void ProvideSideBySide(const ExpectedBlock& block, int workers) {
  // A part for each worker, of whole large pages; a small block is done here at once.
  constexpr std::size_t PagesEach = 2;
  const auto parts = static_cast<int>(
      std::clamp<std::size_t>(block.Bytes / (PagesEach * LargePageBytes), 1, workers));
  if (parts == 1) return ProvidePart(block, 0, 1);
  OrderedWork providing(parts, workers, [&](int part, const std::atomic<bool>& /*stopped*/) {
    ProvidePart(block, part, parts);
  });
  for (int part = 0; part < parts; ++part) providing.Await(part);
}

void RunAside(std::function<void()> task, int workers) {
  if (workers > 1) {
    try {
      Threads::Shared().Run(std::move(task));
      return;
    } catch (const std::exception&) {
      // No further thread can start, or there is no room for one: the caller waits after all.
    }
  }
  task();
}

OrderedWork::OrderedWork(int count, int workers, Work work, int ahead)
    : count_(count),
      ahead_(ahead),
      work_(std::move(work)),
      startable_(std::max(ahead, 0)),
      done_(count),
      failures_(count),
      threads_(workers <= 1 ? 0 : std::min(workers, count)) {
  if (threads_ == 0) return;
  for (int thread = 0; thread < threads_; ++thread) {
    {
      const std::scoped_lock lock(mutex_);
      ++serving_;
    }
    try {
      Threads::Shared().Run([this] {
        Serve();
        // The owner may go as soon as it sees the count, so this is the last that the thread does.
        const std::scoped_lock lock(mutex_);
        --serving_;
        finished_.notify_all();
      });
    } catch (...) {
      // Where no further thread can start, those that did must be done before this goes.
      {
        const std::scoped_lock lock(mutex_);
        --serving_;
      }
      Stop();
      throw;
    }
  }
}

OrderedWork::~OrderedWork() { Stop(); }

void OrderedWork::Stop() {
  std::unique_lock lock(mutex_);
  stopped_.store(true, std::memory_order_relaxed);
  for (std::condition_variable& startable : startable_) startable.notify_all();
  finished_.wait(lock, [&] { return serving_ == 0; });
}

void OrderedWork::Serve() {
  while (!stopped_.load(std::memory_order_relaxed)) {
    const int item = next_.fetch_add(1, std::memory_order_relaxed);
    if (item >= count_) return;
    if (ahead_ > 0 && !AwaitStart(item)) return;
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

// Waking a worker that sleeps costs the owner a call into the kernel, so the worker of the item
// that may start next looks out for it instead, for a while. Its turn comes when the item before
// starts, whose worker wakes it.
bool OrderedWork::AwaitStart(int item) {
  const auto stopped = [&] { return stopped_.load(std::memory_order_relaxed); };
  const auto awaited = [&] { return awaitedItem_.load(std::memory_order_relaxed); };
  std::unique_lock lock(mutex_);
  startable_[item % ahead_].wait(lock, [&] { return item <= awaited() + ahead_ || stopped(); });
  if (stopped()) return false;
  if (item == awaited() + ahead_) {
    lock.unlock();
    const auto until = std::chrono::steady_clock::now() + LookOutTime;
    while (item >= awaitedItem_.load(std::memory_order_acquire) + ahead_ && !stopped() &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::yield();
    }
    lock.lock();
    startable_[item % ahead_].wait(lock, [&] { return item < awaited() + ahead_ || stopped(); });
    if (stopped()) return false;
  }
  startable_[(item + 1) % ahead_].notify_all();
  return true;
}

void OrderedWork::Await(int item) {
  while (!AwaitFor(item, std::chrono::hours(1))) {
  }
}

bool OrderedWork::AwaitFor(int item, std::chrono::milliseconds wait) {
  if (threads_ == 0) {
    work_(item, stopped_);
    return true;
  }
  std::unique_lock lock(mutex_);
  if (item > awaitedItem_.load(std::memory_order_relaxed)) {
    // Only the items that may start now are told: waking every worker costs the owner a call into
    // the kernel for each.
    const int before = awaitedItem_.load(std::memory_order_relaxed);
    awaitedItem_.store(item, std::memory_order_release);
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

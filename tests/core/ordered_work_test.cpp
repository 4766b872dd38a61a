#include "core/ordered_work.h"

#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace quilmar {
namespace {

using namespace std::chrono_literals;

TEST(OrderedWork, GivesEachItemInOrderWithItsFailure) {
  for (const int workers : {1, 2, 8}) {
    std::vector<int> squares(50);
    std::atomic<int> calls = 0;
    OrderedWork work(50, workers, [&](int item, const std::atomic<bool>& /*stopped*/) {
      ++calls;
      if (item == 30) throw std::runtime_error("item 30");
      squares[item] = item * item;
    });
    for (int item = 0; item < 50; ++item) {
      if (item == 30) {
        EXPECT_THROW(work.Await(item), std::runtime_error) << workers;
        continue;
      }
      work.Await(item);
      EXPECT_EQ(squares[item], item * item) << workers;
    }
    EXPECT_EQ(calls, 50) << workers;
  }
}

TEST(OrderedWork, RunsNoFurtherAheadThanAllowed) {
  // A slow owner leaves the worker of the next item to sleep, once it has looked out for its turn
  // for a while; the owner then has to wake it.
  for (const std::chrono::milliseconds pause : {0ms, 1ms}) {
    std::atomic<int> awaited = 0;
    std::atomic<int> furthest = 0;
    OrderedWork work(
        40, 6,
        [&](int item, const std::atomic<bool>& /*stopped*/) {
          furthest = std::max(furthest.load(), item - awaited.load());
        },
        3);
    for (int item = 0; item < 40; ++item) {
      std::this_thread::sleep_for(pause);
      awaited = item;
      work.Await(item);
    }
    EXPECT_LT(furthest, 3) << pause.count();
  }
}

TEST(OrderedWork, AnOwnerThatStopsEarlyLeavesNoWorkGoing) {
  std::atomic<int> started = 0;
  std::atomic<bool> longWorkBegun = false;
  std::atomic<bool> sawStop = false;
  {
    OrderedWork work(
        1000, 4,
        [&](int item, const std::atomic<bool>& stopped) {
          ++started;
          if (item != 1) return;
          longWorkBegun = true;
          // Long work gives up once its owner has gone.
          while (!stopped) std::this_thread::sleep_for(1ms);
          sawStop = true;
        },
        2);
    work.Await(0);
    // On a busy machine the long work may not have begun by now.
    while (!longWorkBegun) std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(sawStop);
  EXPECT_LE(started, 2);
}

TEST(OrderedWork, WorkWithinWorkHasThreadsOfItsOwn) {
  // Each outer item waits for work that starts after all the outer threads are busy: threads that
  // only a finished task frees would leave it waiting for ever.
  std::atomic<int> inner = 0;
  OrderedWork outer(6, 6, [&](int /*item*/, const std::atomic<bool>& /*stopped*/) {
    OrderedWork work(4, 4, [&](int /*item*/, const std::atomic<bool>& /*stopped*/) { ++inner; });
    for (int item = 0; item < 4; ++item) work.Await(item);
  });
  for (int item = 0; item < 6; ++item) outer.Await(item);
  EXPECT_EQ(inner, 24);
}

/// Tells on which thread it went.
class Watched {
 public:
  explicit Watched(std::promise<std::thread::id>& gone) : gone_(gone) {}
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;
  ~Watched() { gone_.set_value(std::this_thread::get_id()); }

 private:
  std::promise<std::thread::id>& gone_;
};

TEST(RunAside, LetsGoOnAnotherThreadWithoutWaitingAndHereWithOneWorker) {
  for (const int workers : {4, 1}) {
    std::promise<std::thread::id> gone;
    std::future<std::thread::id> where = gone.get_future();
    LetGoAside(std::make_unique<Watched>(gone), workers);
    ASSERT_EQ(where.wait_for(10s), std::future_status::ready) << workers;
    EXPECT_EQ(where.get() == std::this_thread::get_id(), workers == 1) << workers;
  }
}

TEST(RunAside, WhatATaskHoldsGoesOnceItHasRun) {
  // A kept thread that held on to its last task until the next would keep this for ever.
  std::promise<std::thread::id> gone;
  std::future<std::thread::id> where = gone.get_future();
  RunAside([held = std::make_shared<Watched>(gone)] {}, 4);
  EXPECT_EQ(where.wait_for(10s), std::future_status::ready);
}

TEST(ProvideSideBySide, ProvidesEveryPageOfTheBlockAndLeavesItsBytes) {
  // An odd number of large pages, so that the parts differ in size.
  constexpr std::size_t Pages = 7;
  constexpr std::size_t Bytes = Pages * LargePageBytes;
  for (const int workers : {1, 3, 8}) {
    void* const mapped = mmap(nullptr, Bytes + LargePageBytes, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    const auto at = reinterpret_cast<std::uintptr_t>(mapped);
    auto* const start =
        reinterpret_cast<std::byte*>((at + LargePageBytes - 1) / LargePageBytes * LargePageBytes);
    if (madvise(start, 4096, MADV_POPULATE_WRITE) != 0) {
      munmap(mapped, Bytes + LargePageBytes);
      GTEST_SKIP() << "The system provides no pages ahead of their first write.";
    }
    start[4096] = std::byte{'a'};
    start[Bytes - 1] = std::byte{'z'};

    ProvideSideBySide({start, Bytes}, workers);
    std::vector<unsigned char> resident(Bytes / 4096);
    ASSERT_EQ(mincore(start, Bytes, resident.data()), 0);
    std::size_t provided = 0;
    for (const unsigned char page : resident) provided += page & 1U;
    EXPECT_EQ(provided, resident.size()) << workers;
    EXPECT_EQ(start[4096], std::byte{'a'});
    EXPECT_EQ(start[Bytes - 1], std::byte{'z'});
    EXPECT_EQ(start[Bytes / 2], std::byte{0});
    munmap(mapped, Bytes + LargePageBytes);
  }
}

/// Exits with 0 where work for eight threads, of which the address space holds one or two,
/// throws once the threads that started are done.
[[noreturn]] void StartWorkBeyondTheLimit() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  const rlimit limit{.rlim_cur = pages * 4096 + (20 << 20), .rlim_max = RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
  std::atomic<int> started = 0;
  try {
    // On the heap, where the sanitizer sees any use of it after it has gone.
    const auto work =
        std::make_unique<OrderedWork>(100, 8, [&](int /*item*/, const std::atomic<bool>& stopped) {
          ++started;
          while (!stopped) std::this_thread::sleep_for(1ms);
        });
    std::exit(2);
  } catch (const std::system_error&) {
    std::exit(started < 8 ? 0 : 3);
  }
}

TEST(OrderedWorkDeathTest, WorkWhoseThreadsCannotAllStartThrowsOnceTheOthersAreDone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartWorkBeyondTheLimit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quilmar

#include "platform/instance_lock.h"

#include <csignal>

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

TEST(InstanceLock, AdmitsOnePerProgramFolder) {
  const TempFolder folder;
  const TempFolder other;
  const InstanceLock first(folder.Root());
  EXPECT_TRUE(first.IsFirstInstance());
  EXPECT_FALSE(InstanceLock(folder / ".").IsFirstInstance());
  EXPECT_TRUE(InstanceLock(other.Root()).IsFirstInstance());
  EXPECT_TRUE(NamesIn(folder.Root()).empty());
}

TEST(InstanceLock, IsFreeAfterACrash) {
  const TempFolder folder;
  const auto crash = [&] {
    const InstanceLock lock(folder.Root());
    if (lock.IsFirstInstance()) std::raise(SIGKILL);
  };
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_TRUE(InstanceLock(folder.Root()).IsFirstInstance());
}

}  // namespace
}  // namespace quilmar

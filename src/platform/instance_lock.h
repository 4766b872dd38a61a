/// Keeps one user from running the same copy of the program twice.
#pragma once

#include "platform/descriptor.h"
#include "platform/paths.h"

namespace quilmar {

/// Holds the lock, if it was free, for as long as it lives. The lock is no file: it needs no
/// writable folder, ends with the process however that ends, and does not pass to started programs.
class InstanceLock {
 public:
  explicit InstanceLock(const Path& programFolder);

  /// False when the lock was already held. Where there can be no lock at all, the program may run.
  bool IsFirstInstance() const { return first_; }

 private:
  Descriptor socket_;
  bool first_ = true;
};

}  // namespace quilmar

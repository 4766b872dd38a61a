/// New files in the system's temporary folder.
#pragma once

#include <string>
#include <utility>

#include "platform/paths.h"

namespace quilmar {

class TmpNamePath {
 public:
  explicit TmpNamePath(std::string prefix = {})
      : prefix_(prefix.empty() ? "XX_" : std::move(prefix)) {}

  /// Makes an empty file that only the user can read. The path is empty when that fails.
  Path GetTmpNamePath() const;

 private:
  std::string prefix_;
};

}  // namespace quilmar

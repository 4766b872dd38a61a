/// What ends a run before it has any result.
#pragma once

#include <stdexcept>

namespace quilmar {

/// `what()` is the message for the user.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quilmar

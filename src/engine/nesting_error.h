/// What ends a pass over source that it cannot follow.
#pragma once

#include <stdexcept>

namespace quilmar {

/// Blocks or parentheses are nested beyond their limit, or one is closed that was never opened.
class NestingError : public std::runtime_error {
 public:
  static constexpr int Number = 9;

  NestingError() : std::runtime_error("Subscript out of range") {}
};

}  // namespace quilmar

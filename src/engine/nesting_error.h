/// What ends a pass over source that it cannot follow.
#pragma once

#include <stdexcept>
#include <string>

namespace quilmar {

/// Blocks or parentheses are nested beyond their limit, or one is closed that was never opened.
class NestingError : public std::runtime_error {
 public:
  static constexpr int Number = 9;

  NestingError() : std::runtime_error("Subscript out of range") {}

  /// For the user.
  std::string Message() const {
    return std::string("Quil:") + what() + "\r\nError Number " + std::to_string(Number);
  }
};

}  // namespace quilmar

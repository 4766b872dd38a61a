/// An open file of the operating system that closes itself.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace quilmar {

/// Why the last call to the operating system failed.
inline std::error_code LastError() { return {errno, std::generic_category()}; }

class Descriptor {
 public:
  /// Takes what `open` returned, be that a failure.
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

  std::error_code Close() {
    return close(std::exchange(number_, -1)) == 0 ? std::error_code() : LastError();
  }

 private:
  int number_;
};

}  // namespace quilmar

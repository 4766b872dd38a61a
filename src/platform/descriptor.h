/// An open file of the operating system that closes itself.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <system_error>
#include <utility>

namespace quilmar {

/// Why the last call to the operating system failed.
inline std::error_code LastError() { return {errno, std::generic_category()}; }

/// Calls `transfer`, a read or a write, with the bytes done so far until they come to `size`.
template <typename Transfer>
std::error_code TransferAll(std::size_t size, Transfer transfer) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t count = transfer(done);
    if (count == 0) return std::make_error_code(std::errc::io_error);
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return {};
}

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

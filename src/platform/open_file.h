/// A file that stays open while it is written and read a piece at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/descriptor.h"
#include "platform/paths.h"

namespace quilmar {

class OpenFile {
 public:
  /// Opens the file empty, creating it if need be.
  [[nodiscard]] std::error_code Create(const Path& path);

  /// Some file systems only say here that a write has failed.
  [[nodiscard]] std::error_code Close() { return file_.Close(); }

  /// Adds `bytes` at the end. After a failure, they do not count as written.
  [[nodiscard]] std::error_code Append(std::string_view bytes);

  /// Fills all of `bytes` from `offset` on.
  [[nodiscard]] std::error_code ReadAt(std::size_t offset, std::string& bytes) const;

  /// The bytes written so far.
  std::size_t Size() const { return size_; }

 private:
  Descriptor file_;
  std::size_t size_ = 0;
};

}  // namespace quilmar

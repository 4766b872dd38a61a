/*
 * Writes and reads at explicit offsets, so `ReadAt` between two appends does not disturb where the
 * next one goes. `Create` comes first and resets `size_`, which is both the length and the place
 * of the next append.
 */
#include "platform/open_file.h"

#include <fcntl.h>

namespace quilmar {

std::error_code OpenFile::Create(const Path& path) {
  size_ = 0;
  file_ = Descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  return file_.IsOpen() ? std::error_code() : LastError();
}

std::error_code OpenFile::Append(std::string_view bytes) {
  const std::error_code error = TransferAll(bytes.size(), [&](std::size_t done) {
    return pwrite(file_.Number(), bytes.data() + done, bytes.size() - done,
                  static_cast<off_t>(size_ + done));
  });
  // Moves on only after full success, so the next append overwrites what a failed one left.
  if (!error) size_ += bytes.size();
  return error;
}

std::error_code OpenFile::ReadAt(std::size_t offset, std::string& bytes) const {
  return TransferAll(bytes.size(), [&](std::size_t done) {
    return pread(file_.Number(), bytes.data() + done, bytes.size() - done,
                 static_cast<off_t>(offset + done));
  });
}

}  // namespace quilmar

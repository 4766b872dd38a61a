/// Everything that a removal does to the file system, so that a test can make each step fail.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/paths.h"

namespace quilmar {

class FileOperations {
 public:
  virtual ~FileOperations() = default;

  virtual std::error_code Read(const Path& path, std::string& bytes) = 0;
  virtual std::error_code CheckWritable(const Path& path) = 0;

  /// Makes a new file beside `model`, with its permissions, flushes it and names it in `draft`.
  virtual std::error_code WriteDraft(const Path& model, std::string_view bytes, Path& draft) = 0;

  /// Fails rather than replace a file that is already at `to`.
  virtual std::error_code Rename(const Path& from, const Path& to) = 0;

  /// Gives `from` the second name `to`, failing rather than replace a file there, or where the file
  /// system has no links.
  virtual std::error_code Link(const Path& from, const Path& to) = 0;

  /// Puts `from` in the place of `to` in one step.
  virtual std::error_code Replace(const Path& from, const Path& to) = 0;

  virtual std::error_code Remove(const Path& path) = 0;

  /// Deletes what earlier processes, killed in the middle of writing, left in `folder`.
  virtual void RemoveStaleDrafts(const Path& folder) = 0;
};

class DiskOperations : public FileOperations {
 public:
  std::error_code Read(const Path& path, std::string& bytes) override;
  std::error_code CheckWritable(const Path& path) override;
  std::error_code WriteDraft(const Path& model, std::string_view bytes, Path& draft) override;
  std::error_code Rename(const Path& from, const Path& to) override;
  std::error_code Link(const Path& from, const Path& to) override;
  std::error_code Replace(const Path& from, const Path& to) override;
  std::error_code Remove(const Path& path) override;
  void RemoveStaleDrafts(const Path& folder) override;

 private:
  /// What an ended process left in a folder is gone once this has looked; a folder with many source
  /// files is not read again for each of them.
  std::set<Path> cleared_;
};

}  // namespace quilmar

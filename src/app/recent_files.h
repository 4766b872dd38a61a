/// The files that were opened last, which the settings file keeps from one start to the next.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/paths.h"

namespace quilmar {

class RecentFiles {
 public:
  static constexpr int Capacity = 9;

  explicit RecentFiles(Settings& ini) : ini_(ini) {}

  /// The most recent comes first.
  const std::vector<Path>& Files() const { return files_; }

  /// Reads the list, and clears the keys of files that are gone or named twice.
  void LoadMRU();

  /// Puts an existing file first and stores the list at once.
  void AddMRU(const Path& file);

  void SaveMRU();

 private:
  std::vector<Path>::iterator Find(const Path& file);

  Settings& ini_;
  std::vector<Path> files_;
};

/// The path with as many of its leading folders left out as it takes to fit a menu.
std::string VBGetShortPathName(const Path& path);

}  // namespace quilmar

#include "core/backup.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr int KeptGenerations = 5;

/// A number that does not begin with 0, as in "a.bas.100", is somebody else's.
constexpr int GenerationLimit = 100;

std::vector<int> ExistingGenerations(const Path& path) {
  std::vector<int> generations;
  for (int generation = 0; generation < GenerationLimit; ++generation) {
    if (FileExists(BackupName(path, generation))) generations.push_back(generation);
  }
  return generations;
}

void Report(const Path& path, std::error_code error, Prompts& user) {
  user.Message(path.string() + "\r\n" + error.message());
}

/// Going upwards, each backup's new name has been vacated by the time it is needed.
bool CloseGaps(const Path& path, const std::vector<int>& generations, Prompts& user) {
  for (int place = 0; place < std::ssize(generations); ++place) {
    if (generations[place] == place) continue;
    const Path from = BackupName(path, generations[place]);
    const Path to = BackupName(path, place);
    if (const std::error_code error = RenameFile(from, to)) {
      user.Message("Error Naming " + FileNameOf(from) + " as " + FileNameOf(to) + error.message());
      return false;
    }
  }
  return true;
}

bool Prune(const Path& path, int count, Prompts& user) {
  for (int generation = KeptGenerations - 1; generation < count; ++generation) {
    const Path old = BackupName(path, generation);
    if (!user.Confirm("Kill old backup " + old.string() + " ?")) {
      user.Message("Aborting");
      return false;
    }
    if (const std::error_code error = RemoveFile(old)) {
      Report(old, error, user);
      return false;
    }
  }
  return true;
}

void Shift(const Path& path, int count, Prompts& user) {
  for (int generation = count - 1; generation >= 0; --generation) {
    const Path from = BackupName(path, generation);
    if (const std::error_code error = RenameFile(from, BackupName(path, generation + 1))) {
      Report(from, error, user);
      return;
    }
  }
}

/// Frees generation 0, unless the user objects or a step fails.
void RotateBackups(const Path& path, Prompts& user) {
  const std::vector<int> generations = ExistingGenerations(path);
  const int count = static_cast<int>(generations.size());
  if (CloseGaps(path, generations, user) && Prune(path, count, user)) {
    Shift(path, std::min(count, KeptGenerations - 1), user);
  }
}

}  // namespace

Path BackupName(const Path& path, int generation) {
  return path.string() + "." + ZeroPadded(generation, 3);
}

bool BackupFile(const Path& path, Prompts& user) {
  // Read first: no old backup is given up for a copy that cannot be made.
  std::string bytes;
  if (const std::error_code error = ReadFile(path, bytes)) {
    Report(path, error, user);
    return false;
  }

  RotateBackups(path, user);

  const Path backup = BackupName(path);
  if (!MayReplace(backup, user)) return false;
  const std::error_code error = WriteCopy(backup, bytes, path);
  if (error) Report(backup, error, user);
  return !error;
}

}  // namespace quilmar

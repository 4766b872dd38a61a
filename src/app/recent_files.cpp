/*
 * Keeps a short list of paths in memory, newest first, and mirrors it in numbered keys of one
 * settings section. Loading and adding both look files up by identity, so one file does not take
 * two places.
 */
#include "app/recent_files.h"

#include <algorithm>

#include "platform/files.h"

namespace quilmar {
namespace {

constexpr std::string_view Section = "Recent Files";
constexpr int LongestPath = 4096;

std::string KeyOf(int position) { return "RecentFile" + std::to_string(position); }

}  // namespace

void RecentFiles::LoadMRU() {
  files_.clear();
  for (int position = 0; position < Capacity; ++position) {
    const std::string file = ini_.ZOGetIniString(Section, KeyOf(position), "", LongestPath);
    // Unused keys are passed over, so keys 0 and 2 load as positions 0 and 1 and are renumbered at
    // the next save.
    if (file.empty() || file.starts_with("Not Used")) continue;
    if (FileExists(file) && Find(file) == files_.end()) {
      files_.emplace_back(file);
    } else {
      ini_.ClearIniKey(Section, KeyOf(position));
    }
  }
}

void RecentFiles::AddMRU(const Path& file) {
  if (!FileExists(file)) return;
  Path newest = FullPathName(file);
  // Erasing before the insert moves a listed file to the front without lengthening the list.
  if (const auto listed = Find(newest); listed != files_.end()) files_.erase(listed);
  files_.insert(files_.begin(), std::move(newest));
  if (std::ssize(files_) > Capacity) files_.pop_back();
  SaveMRU();
}

void RecentFiles::SaveMRU() {
  ini_.Update([this](IniFile& file) {
    // Without this, a list that became shorter would leave its old last keys behind.
    file.DeleteSection(Section);
    int position = 0;
    for (const Path& path : files_) file.Set(Section, KeyOf(position++), path.string());
  });
}

std::vector<Path>::iterator RecentFiles::Find(const Path& file) {
  return std::ranges::find(files_, FileIdentity(file), FileIdentity);
}

std::string VBGetShortPathName(const Path& path) {
  constexpr std::size_t Room = 60;
  constexpr std::string_view Separators = "/\\";
  constexpr std::string_view Gap = "...";

  std::string full = path.string();
  const std::size_t headEnd = full.find_first_of(Separators, 1);
  const std::size_t nameStart = full.find_last_of(Separators);
  if (full.size() <= Room || headEnd == std::string::npos) return full;

  // Whole folders go, so that no name and no character of several bytes is cut.
  const std::size_t excess = full.size() + Gap.size() - Room;
  // A path of 70 characters has an excess of 13, so the search skips 13 characters past the first
  // folder's separator and the result is at most 60 long. The last separator is the limit: a long
  // file name stays whole, even if the result is then longer.
  const std::size_t tail =
      std::min(full.find_first_of(Separators, headEnd + 1 + excess), nameStart);
  if (tail > headEnd) full.replace(headEnd + 1, tail - headEnd - 1, Gap);
  return full;
}

}  // namespace quilmar

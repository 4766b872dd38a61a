/*
 * Keeps the wizard's list of source files. Every added file is expanded into the sources it stands
 * for, filtered by identity and appended; Choose and Open then sort the list by kind. The entries
 * and their identities must change together, since an identity left behind would keep its file
 * from being added again.
 */
#include "app/file_list.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/text.h"

namespace quilmar {
namespace {

/// The position of the first of `endings` that the file's name has, or their number.
template <std::size_t Count>
std::size_t EndingOf(const Path& file, const std::array<std::string_view, Count>& endings) {
  const std::string name = file.string();
  const auto found = std::ranges::find_if(
      endings, [&](std::string_view ending) { return EndsWithNoCase(name, ending); });
  // When nothing matches, `found` is the end, so the result is Count; callers use that as "none"
  // or as the last place in an order.
  return found - endings.begin();
}

}  // namespace

void FileList::LoadFileList(const std::vector<Path>& files) {
  FileLocator locator;
  for (const Path& file : files) {
    for (Path& source : SourceFilesOf(locator.FullName(file))) {
      // The insertion fails for a file that is already listed, so the first spelling of its path
      // stays.
      if (identities_.insert(locator.Identity(source)).second)
        entries_.push_back(std::move(source));
    }
  }
}

void FileList::Choose(const Path& file) {
  if (IsProjectFile(file)) {
    Open({file});
    return;
  }
  // Once another file joins, the list is no longer that of one project, so its name goes. The
  // project's switches stay.
  projectFile_.clear();
  LoadFileList({file});
  BasFilesOnTop(entries_);
}

void FileList::Open(const std::vector<Path>& files) {
  Clear();
  LoadFileList(files);
  BasFilesOnTop(entries_);
  // Clear has emptied the name, so it stays empty for several files or for one that is no project.
  if (files.size() == 1 && IsProjectFile(files.front())) projectFile_ = FileNameOf(files.front());
}

void FileList::Remove(const std::vector<Path>& files) {
  const std::set<Path> unwanted(files.begin(), files.end());
  std::erase_if(entries_, [&](const Path& entry) { return unwanted.contains(entry); });

  // Rebuilt from what is left, so that a removed file can be added again.
  identities_.clear();
  FileLocator locator;
  for (const Path& entry : entries_) identities_.insert(locator.Identity(entry));

  // A project's switches must not outlive the last of its files.
  if (entries_.empty()) Clear();
}

void FileList::Clear() {
  entries_.clear();
  identities_.clear();
  project_ = {};
  projectFile_.clear();
}

std::vector<Path> FileList::SourceFilesOf(const Path& file) {
  // Reading a project or group also updates `project_`, besides returning the files.
  if (IsProjectFile(file)) return ReadProjectFile(file, project_, prompts_);
  if (HasExtension(file, ".vbg")) return ReadGroupFile(file, project_, prompts_);
  return {file};
}

bool IsProjectFile(const Path& file) { return HasExtension(file, ".vbp"); }

bool IsVisualBasicFile(const Path& file) {
  constexpr std::array<std::string_view, 7> Endings = {"BAS", "FRM", "GBL", "CLS",
                                                       "VBP", "PAG", "CTL"};
  return EndingOf(file, Endings) < Endings.size();
}

void BasFilesOnTop(std::vector<Path>& files) {
  static constexpr std::array<std::string_view, 4> Order = {"MOD", "GBL", "BAS", "CLS"};
  // The sort key is the place in Order: a.bas gets 2, b.cls 3 and c.frm, which is not in it, 4.
  // The sort must be stable to keep the order within a kind.
  std::ranges::stable_sort(files, {}, [](const Path& file) { return EndingOf(file, Order); });
}

}  // namespace quilmar

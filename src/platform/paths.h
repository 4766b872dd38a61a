/// Taking paths apart and putting them together. Both "\" and "/" separate; the host's is added.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quilmar {

using Path = std::filesystem::path;

/// The folder that holds the running program.
Path AppPath();

/// `folder` with a separator at its end.
std::string AddBackslash(const Path& folder);

/// What stands before the file name, up to and including the last separator.
std::string PathOf(const Path& path);

/// What follows the last separator.
std::string FileNameOf(const Path& path);

/// `path` made absolute, without "." and ".." components.
Path FullPathName(const Path& path);

/// Whether `path` ends in `extension`, which includes its dot, in any letter case.
bool HasExtension(const Path& path, std::string_view extension);

/// The file that `name`, as written in a project file, denotes from `folder`. Each component is
/// matched exactly first, else ignoring case; one that matches nothing is kept as written.
Path LocateFile(const Path& folder, std::string_view name);

/// The names of all that `folder` holds, in no order; none when it cannot be read.
std::vector<std::string> NamesIn(const Path& folder);

/// The same for every spelling of one file's path, and different for different files.
std::string FileIdentity(const Path& path);

/// Locates the files that one list names, such as a project, and tells them apart, as
/// `LocateFile` and `FileIdentity` do. It keeps what it has seen of the disk, since most files of
/// a list share a few folders; what changes there meanwhile it does not see.
class FileLocator {
 public:
  Path Locate(const Path& folder, std::string_view name);
  std::string Identity(const Path& path);
  /// `path` made absolute, without "." and ".." components.
  Path FullName(const Path& path);

  /// Whether something is there, as it was when first asked.
  bool Exists(const Path& path);
  /// Whether what is there is no folder, as `FileExists` says, as it was when first asked.
  bool IsFile(const Path& path);

 private:
  /// What the disk had at a path. One look at the path itself tells all but where a link leads.
  struct Presence {
    bool Exists = false;
    bool IsFolder = false;
    bool IsLink = false;
  };
  const Presence& PresenceOf(const Path& path);

  /// A project file spells its names in the code page, whereas the disk usually has them in
  /// UTF-8.
  std::string NameOnDisk(const Path& folder, const std::string& written);

  std::unordered_map<std::string, Presence> presence_;
  /// The folder that names were last located from, and its full name: most of a list's names are
  /// written from one folder.
  Path lastFolder_;
  Path lastFolderFull_;
  std::unordered_map<std::string, std::vector<std::string>> names_;
  /// By folder, the folder with its links resolved, or empty where that failed.
  std::unordered_map<std::string, Path> canonical_;
};

}  // namespace quilmar

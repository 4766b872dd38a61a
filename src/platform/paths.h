/// Taking paths apart and putting them together. Both "\" and "/" separate; the host's is added.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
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

}  // namespace quilmar

/// Whole-file operations. None of them throws: a failure comes back as an error code, whose
/// `message()` is the text for the user. A path that holds a NUL names no file to any of them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/paths.h"

namespace quilmar {

/// Whether `path` names an existing file that is not a folder.
bool FileExists(const Path& path);

/// Replaces `bytes` with the file's content, leaving the file's time stamps as they were.
[[nodiscard]] std::error_code ReadFile(const Path& path, std::string& bytes);

/// What shows that a file has been written since it was read: its size and the times of its last
/// change, to the nanosecond where the file system keeps them.
struct FileStamp {
  std::int64_t Size = 0;
  std::int64_t Modified = 0;
  std::int64_t Changed = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// The same, also giving the stamp that the file had when it was opened.
[[nodiscard]] std::error_code ReadFile(const Path& path, std::string& bytes, FileStamp& stamp);

/// The stamp of the ordinary file at `path`; none when there is no such file.
std::optional<FileStamp> StampOf(const Path& path);

/// Gives the file this content in one step: whatever happens, it holds either all of the old bytes
/// or all of the new. A symbolic link is followed and the file keeps its permissions.
[[nodiscard]] std::error_code WriteFile(const Path& path, std::string_view bytes);

/// Like `WriteFile`, but whatever is at `path`, a link too, gives way to a file with the owner and
/// permissions of `model`.
[[nodiscard]] std::error_code WriteCopy(const Path& path, std::string_view bytes,
                                        const Path& model);

/// Makes a new hidden file in `folder`, with the owner and permissions of `model` if that exists,
/// flushes it to the disk and leaves its path in `draft`. After a failure there is no such file.
[[nodiscard]] std::error_code WriteDraft(const Path& folder, std::string_view bytes,
                                         const Path& model, Path& draft);

/// Deletes the drafts in `folder` that were left by processes that have ended, such as one that was
/// killed while it wrote, and every other name in `folder` that a draft was given by `LinkFile`.
void RemoveStaleDrafts(const Path& folder);

/// Fails unless `path` is an ordinary file that may be written and is not marked read-only.
[[nodiscard]] std::error_code CheckWritable(const Path& path);

/// Where a symbolic link leads in the end, also when nothing is there yet; else `path` itself.
Path FollowLinks(Path path);

/// Appends `text` and CR LF, creating the file if need be.
bool AppendLine(const Path& path, std::string_view text);

/// Deletes the file for good. That it is already gone is no failure.
std::error_code RemoveFile(const Path& path);

/// Puts the file at `from` in the place of `to` in one step.
[[nodiscard]] std::error_code ReplaceFile(const Path& from, const Path& to);

/// Fails rather than replace a file that is already at `to`.
[[nodiscard]] std::error_code RenameFile(const Path& from, const Path& to);

/// Gives the file at `from` a second name. Fails rather than replace a file that is already at
/// `to`, and on a file system without links.
[[nodiscard]] std::error_code LinkFile(const Path& from, const Path& to);

/// The files in `folder` whose names match the wildcard `pattern`, or all for an empty one, sorted.
/// Case is ignored, and names that begin with "." are left out.
std::vector<Path> ListFiles(const Path& folder, std::string_view pattern);

/// A file's time stamp in local time; nothing when it is zero or out of the calendar's range.
std::optional<std::tm> FileTimeToDate(std::time_t time);

/// "size(1234), Accessed(01/31/26), Updated(01/30/26)"; empty when there is no such file.
std::string FileInfoText(const Path& path);

}  // namespace quilmar

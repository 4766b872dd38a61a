#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/text.h"
#include "platform/wildcard.h"

namespace quilmar {
namespace {

namespace fs = std::filesystem;

using FileStatus = struct stat;

constexpr mode_t NewFileMode = 0666;

/// The system reads a path only up to its first NUL, so that such a path would name another file:
/// the calls below fail for it as for a name that is not allowed, and do nothing.
bool NamesNoFile(const Path& path) {
  if (!Contains(path.native(), '\0')) return false;
  errno = EINVAL;
  return true;
}

std::error_code NotAllowedName() { return make_error_code(std::errc::invalid_argument); }

/// Never waits, as opening a pipe would, and is not passed on to the editor.
Descriptor Open(const Path& path, int flags) {
  if (NamesNoFile(path)) return Descriptor();
  return Descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, NewFileMode));
}

std::int64_t Nanoseconds(const timespec& time) {
  constexpr std::int64_t PerSecond = 1'000'000'000;
  return static_cast<std::int64_t>(time.tv_sec) * PerSecond + time.tv_nsec;
}

FileStamp StampFrom(const FileStatus& status) {
  return {.Size = static_cast<std::int64_t>(status.st_size),
          .Modified = Nanoseconds(status.st_mtim),
          .Changed = Nanoseconds(status.st_ctim)};
}

std::error_code RequireOrdinaryFile(const FileStatus& status) {
  if (S_ISREG(status.st_mode)) return {};
  return make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                 : std::errc::not_supported);
}

std::error_code ReadAll(const Descriptor& file, std::size_t expected, std::string& bytes) {
  bytes.resize(expected + 1);  // The spare byte shows when the file has grown since.
  for (std::size_t filled = 0;;) {
    if (filled == bytes.size()) bytes.resize(2 * filled);
    const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    if (count > 0) {
      filled += count;
    } else if (count == 0) {
      bytes.resize(filled);
      return {};
    } else if (errno != EINTR) {
      return LastError();
    }
  }
}

std::error_code WriteAll(const Descriptor& file, std::string_view bytes) {
  return TransferAll(bytes.size(), [&](std::size_t done) {
    return write(file.Number(), bytes.data() + done, bytes.size() - done);
  });
}

constexpr std::string_view DraftPrefix = ".quilmar-";

/// Makes a new file in `folder` and leaves its path in `draft`. The names of this process's drafts
/// are taken only by drafts that it has not yet cleared away, of which there are never many.
Descriptor CreateDraft(const Path& folder, Path& draft) {
  constexpr int MostAttempts = 1000;
  for (int attempt = 0; attempt < MostAttempts; ++attempt) {
    draft = folder /
            (std::string(DraftPrefix) + std::to_string(getpid()) + "-" + std::to_string(attempt));
    Descriptor file = Open(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (file.IsOpen() || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return Descriptor();
}

/// As far as the user's rights and the file system allow.
void CopyOwnerAndPermissions(const FileStatus& from, const Descriptor& to) {
  constexpr auto SameOwner = static_cast<uid_t>(-1);
  [[maybe_unused]] const bool groupKept = fchown(to.Number(), from.st_uid, from.st_gid) == 0 ||
                                          fchown(to.Number(), SameOwner, from.st_gid) == 0;
  fchmod(to.Number(), from.st_mode & ALLPERMS);
}

/// The process that made a draft of this name; nothing for any other name.
std::optional<pid_t> DraftMaker(std::string_view name) {
  if (!name.starts_with(DraftPrefix)) return std::nullopt;
  name.remove_prefix(DraftPrefix.size());
  const std::size_t dash = name.find('-');
  const auto isNumber = [](std::string_view digits) {
    return !digits.empty() && digits.size() < 10 &&
           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dash == std::string_view::npos || !isNumber(name.substr(0, dash)) ||
      !isNumber(name.substr(dash + 1))) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

/// A process of another user is there too, even though it may not be signalled.
bool HasEnded(pid_t process) { return kill(process, 0) != 0 && errno == ESRCH; }

bool SameFile(const FileStatus& a, const FileStatus& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string DateText(std::time_t time) {
  const std::optional<std::tm> date = FileTimeToDate(time);
  if (!date) return {};
  return ZeroPadded(date->tm_mon + 1, 2) + "/" + ZeroPadded(date->tm_mday, 2) + "/" +
         ZeroPadded((date->tm_year + 1900LL) % 100, 2);
}

}  // namespace

std::optional<FileStamp> StampOf(const Path& path) {
  FileStatus status{};
  if (NamesNoFile(path) || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return StampFrom(status);
}

bool FileExists(const Path& path) {
  FileStatus status{};
  return !NamesNoFile(path) && stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::error_code ReadFile(const Path& path, std::string& bytes) {
  FileStamp stamp;
  return ReadFile(path, bytes, stamp);
}

std::error_code ReadFile(const Path& path, std::string& bytes, FileStamp& stamp) {
  bytes.clear();
  // Only its owner may read a file unnoticed; nor could anybody else put the time stamp back.
  Descriptor file = Open(path, O_RDONLY | O_NOATIME);
  if (!file.IsOpen() && errno == EPERM) file = Open(path, O_RDONLY);
  FileStatus status{};
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0) return LastError();
  if (const std::error_code error = RequireOrdinaryFile(status)) return error;
  stamp = StampFrom(status);
  try {
    const std::error_code error = ReadAll(file, status.st_size, bytes);
    if (error) bytes.clear();
    return error;
  } catch (const std::bad_alloc&) {
    bytes.clear();
    return make_error_code(std::errc::not_enough_memory);
  }
}

Path FollowLinks(Path path) {
  constexpr int MostLinks = 40;
  for (int followed = 0; followed < MostLinks && !NamesNoFile(path); ++followed) {
    std::error_code notALink;
    const Path target = fs::read_symlink(path, notALink);
    if (notALink) break;
    path = path.parent_path() / target;
  }
  return path;
}

std::error_code CheckWritable(const Path& path) {
  FileStatus status{};
  if (NamesNoFile(path) || stat(path.c_str(), &status) != 0) return LastError();
  if (const std::error_code error = RequireOrdinaryFile(status)) return error;
  if (access(path.c_str(), W_OK) != 0) return LastError();
  // The system lets root write anything, but a file that is marked read-only is meant to be.
  const bool readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return readOnly ? make_error_code(std::errc::permission_denied) : std::error_code();
}

std::error_code WriteDraft(const Path& folder, std::string_view bytes, const Path& model,
                           Path& draft) {
  const Descriptor file = CreateDraft(folder, draft);
  if (!file.IsOpen()) return LastError();
  if (FileStatus status{}; stat(model.c_str(), &status) == 0) CopyOwnerAndPermissions(status, file);
  std::error_code error = WriteAll(file, bytes);
  if (!error && fsync(file.Number()) != 0) error = LastError();
  if (error) RemoveFile(draft);
  return error;
}

void RemoveStaleDrafts(const Path& folder) {
  const std::vector<std::string> names = NamesIn(folder);
  for (const std::string& name : names) {
    const std::optional<pid_t> maker = DraftMaker(name);
    if (!maker || *maker == getpid() || !HasEnded(*maker)) continue;
    const Path draft = folder / name;
    FileStatus status{};
    if (lstat(draft.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    // Nothing but a removal gives a draft another name, so those names are as stale as the draft.
    for (const std::string& other : status.st_nlink > 1 ? names : std::vector<std::string>()) {
      FileStatus otherStatus{};
      const Path alias = folder / other;
      if (other != name && lstat(alias.c_str(), &otherStatus) == 0 &&
          SameFile(status, otherStatus)) {
        RemoveFile(alias);
      }
    }
    RemoveFile(draft);
  }
}

std::error_code WriteCopy(const Path& path, std::string_view bytes, const Path& model) {
  Path draft;
  std::error_code error = WriteDraft(path.parent_path(), bytes, model, draft);
  if (error) return error;
  error = ReplaceFile(draft, path);
  if (error) RemoveFile(draft);
  return error;
}

std::error_code WriteFile(const Path& path, std::string_view bytes) {
  const Path target = FollowLinks(path);
  // The rename would go through even where the file is write-protected.
  const std::error_code error = CheckWritable(target);
  if (error && error != std::errc::no_such_file_or_directory) return error;
  return WriteCopy(target, bytes, target);
}

bool AppendLine(const Path& path, std::string_view text) {
  const Descriptor file = Open(path, O_WRONLY | O_CREAT | O_APPEND);
  return file.IsOpen() && !WriteAll(file, std::string(text).append(CrLf));
}

std::error_code RemoveFile(const Path& path) {
  if (NamesNoFile(path)) return NotAllowedName();
  return unlink(path.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

std::error_code ReplaceFile(const Path& from, const Path& to) {
  if (NamesNoFile(from) || NamesNoFile(to)) return NotAllowedName();
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

std::error_code RenameFile(const Path& from, const Path& to) {
  if (NamesNoFile(from) || NamesNoFile(to)) return NotAllowedName();
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return LastError();
  // Some network file systems cannot refuse by themselves.
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) return make_error_code(std::errc::file_exists);
  fs::rename(from, to, error);
  return error;
}

std::error_code LinkFile(const Path& from, const Path& to) {
  if (NamesNoFile(from) || NamesNoFile(to)) return NotAllowedName();
  return link(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::vector<Path> ListFiles(const Path& folder, std::string_view pattern) {
  const Wildcard wanted(pattern.empty() ? "*" : Utf8ToAnsi(pattern));
  std::vector<std::string> names = NamesIn(folder);
  std::ranges::sort(names, [](const std::string& a, const std::string& b) {
    return EqualsNoCase(a, b) ? a < b : LessNoCase(a, b);
  });
  std::vector<Path> files;
  for (const std::string& name : names) {
    if (name.starts_with('.') || !wanted.Matches(Utf8ToAnsi(TrimRight(name)))) continue;
    if (FileExists(folder / name)) files.push_back(folder / name);
  }
  return files;
}

std::optional<std::tm> FileTimeToDate(std::time_t time) {
  std::tm date{};
  if (time == 0 || localtime_r(&time, &date) == nullptr) return std::nullopt;
  return date;
}

std::string FileInfoText(const Path& path) {
  FileStatus status{};
  if (stat(path.c_str(), &status) != 0) return {};
  if (S_ISDIR(status.st_mode) || FileNameOf(path).starts_with('.')) status = {};
  const std::string size = status.st_size == 0 ? "" : std::to_string(status.st_size);
  return "size(" + size + "), Accessed(" + DateText(status.st_atime) + "), Updated(" +
         DateText(status.st_mtime) + ")";
}

}  // namespace quilmar

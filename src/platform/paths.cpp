#include "platform/paths.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/code_page.h"
#include "platform/fields.h"
#include "platform/text.h"

namespace quilmar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Separators = "\\/";

std::size_t FileNameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of(Separators);
  return separator == std::string_view::npos ? 0 : separator + 1;
}

/// Whether `path` is absolute, without "." and ".." components, empty ones or a separator at its
/// end, so that making it full leaves it as it is.
bool IsPlainFullName(std::string_view path) {
  if (!path.starts_with('/')) return false;
  if (path == "/") return true;
  for (std::size_t at = 0; at != std::string_view::npos;) {
    const std::size_t next = path.find('/', at + 1);
    const std::string_view component = path.substr(at + 1, next - std::min(next, at + 1));
    if (component.empty() || component == "." || component == "..") return false;
    at = next;
  }
  return true;
}

/// Follows a path component by component from an absolute folder: on the disk for as long as what
/// it comes to exists, and by name alone below the first that does not, since nothing can be found
/// there. So each step costs no more than the longest path that the system takes, and a path of
/// any length is followed in time linear in its length.
class Walk {
 public:
  Walk(Path folder, FileLocator& locator) : found_(std::move(folder)), locator_(locator) {}

  /// Where the walk stands on the disk: the last folder or file that exists.
  const Path& Found() const { return found_; }
  bool OnDisk() const { return below_.empty(); }

  /// Goes into `name`, or up for "..".
  void Step(std::string_view name) {
    if (name.empty() || name == ".") return;
    if (name == "..") {
      Up();
    } else if (OnDisk() && locator_.Exists(found_ / name)) {
      found_ /= name;
    } else {
      below_.push_back(beyond_.size());
      if (!beyond_.empty()) beyond_ += Path::preferred_separator;
      beyond_.append(name);
    }
  }

  Path Result() && {
    if (!beyond_.empty()) found_ /= beyond_;
    return std::move(found_);
  }

 private:
  void Up() {
    if (!below_.empty()) {
      beyond_.resize(below_.back());
      below_.pop_back();
      return;
    }
    // The way up from a link starts at its target.
    std::error_code error;
    const Path target = fs::is_symlink(found_, error) ? fs::canonical(found_, error) : found_;
    found_ = (error ? found_ : target).parent_path();
  }

  Path found_;
  FileLocator& locator_;
  /// The names below `found_` that exist nowhere, joined by separators.
  std::string beyond_;
  /// How long `beyond_` was before each of those names.
  std::vector<std::size_t> below_;
};

/// A UTF-8 name in capitals, for comparing only.
std::string Folded(std::string name) {
  const std::string ansi = Utf8ToAnsi(name);
  if (AnsiToUtf8(ansi) == name) return AnsiToUtf8(ToUpper(ansi));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = ToUpper(c);
  }
  return name;
}

bool NamesDriveOrServer(std::string_view name) {
  return name.starts_with("\\\\") || (name.size() > 2 && name.substr(1, 2) == ":\\");
}

}  // namespace

Path AppPath() {
  static const Path Folder = [] {
    std::error_code error;
    const Path program = fs::read_symlink("/proc/self/exe", error);
    return error ? FullPathName(".") : program.parent_path();
  }();
  return Folder;
}

std::string AddBackslash(const Path& folder) {
  std::string text = folder.native();
  if (text.empty() || !Contains(Separators, text.back())) text += Path::preferred_separator;
  return text;
}

std::string PathOf(const Path& path) {
  return path.native().substr(0, FileNameStart(path.native()));
}

std::string FileNameOf(const Path& path) {
  return path.native().substr(FileNameStart(path.native()));
}

Path FullPathName(const Path& path) { return FileLocator().FullName(path); }

bool HasExtension(const Path& path, std::string_view extension) {
  return EndsWithNoCase(path.native(), extension);
}

Path LocateFile(const Path& folder, std::string_view name) {
  return FileLocator().Locate(folder, name);
}

std::vector<std::string> NamesIn(const Path& folder) {
  std::vector<std::string> names;
  if (Contains(folder.native(), '\0')) return names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  return names;
}

std::string FileIdentity(const Path& path) { return FileLocator().Identity(path); }

Path FileLocator::Locate(const Path& folder, std::string_view name) {
  if (NamesDriveOrServer(name)) return name;
  const bool rooted = !name.empty() && Contains(Separators, name.front());
  if (!rooted && folder != lastFolder_) {
    lastFolder_ = folder;
    lastFolderFull_ = FullName(folder / ".");
  }
  Walk walk(rooted ? Path("/") : lastFolderFull_, *this);
  while (!name.empty()) {
    const std::string component(TakeField(name, Separators));
    walk.Step(walk.OnDisk() ? NameOnDisk(walk.Found(), component) : component);
  }
  return std::move(walk).Result();
}

std::string FileLocator::Identity(const Path& path) {
  const Path full = FullName(path);
  std::error_code error;
  // A file that is no link is where its folder is, once the folder's links are resolved.
  if (full.has_filename() && Exists(full) && !PresenceOf(full).IsLink) {
    const auto [entry, isNew] = canonical_.try_emplace(full.parent_path().native());
    if (isNew) {
      entry->second = fs::canonical(full.parent_path(), error);
      if (error) entry->second.clear();
    }
    if (!entry->second.empty()) return entry->second / full.filename();
  }
  const Path resolved = fs::weakly_canonical(full, error);
  return error ? full : resolved;
}

Path FileLocator::FullName(const Path& path) {
  // Most paths that a project's files are known by are full already.
  if (IsPlainFullName(path.native())) return path;
  std::error_code error;
  const Path absolute = fs::absolute(path, error);
  if (error) return path;
  Walk walk(absolute.root_path(), *this);
  for (const Path& component : absolute.relative_path()) walk.Step(component.native());
  return std::move(walk).Result();
}

bool FileLocator::Exists(const Path& path) { return PresenceOf(path).Exists; }

bool FileLocator::IsFile(const Path& path) {
  const Presence& presence = PresenceOf(path);
  return presence.Exists && !presence.IsFolder;
}

const FileLocator::Presence& FileLocator::PresenceOf(const Path& path) {
  const auto [entry, isNew] = presence_.try_emplace(path.native());
  // The system would read a name only up to a zero byte, and so find another file.
  if (isNew && !Contains(path.native(), '\0')) {
    std::error_code ignored;
    fs::file_status status = fs::symlink_status(path, ignored);
    entry->second.IsLink = fs::is_symlink(status);
    if (entry->second.IsLink) status = fs::status(path, ignored);
    entry->second.Exists = fs::exists(status);
    entry->second.IsFolder = fs::is_directory(status);
  }
  return entry->second;
}

std::string FileLocator::NameOnDisk(const Path& folder, const std::string& written) {
  std::string converted = AnsiToUtf8(written);
  if (Exists(folder / written)) return written;
  if (converted != written && Exists(folder / converted)) return converted;

  const auto [entry, isNew] = names_.try_emplace(folder.native());
  if (isNew) entry->second = NamesIn(folder);
  const std::string foldedWritten = Folded(written);
  const std::string foldedConverted = Folded(converted);
  std::optional<std::string> best;
  for (const std::string& name : entry->second) {
    const std::string folded = Folded(name);
    if (folded != foldedWritten && folded != foldedConverted) continue;
    if (!best || name < *best) best = name;
  }
  return best.value_or(written);
}

}  // namespace quilmar

#include "platform/paths.h"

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

/// Follows a path component by component from an absolute folder: on the disk for as long as what
/// it comes to exists, and by name alone below the first that does not, since nothing can be found
/// there. So each step costs no more than the longest path that the system takes, and a path of
/// any length is followed in time linear in its length.
class Walk {
 public:
  explicit Walk(Path folder) : found_(std::move(folder)) {}

  /// Where the walk stands on the disk: the last folder or file that exists.
  const Path& Found() const { return found_; }
  bool OnDisk() const { return below_.empty(); }

  /// Goes into `name`, or up for "..".
  void Step(std::string_view name) {
    if (name.empty() || name == ".") return;
    if (name == "..") {
      Up();
    } else if (std::error_code error; OnDisk() && fs::exists(found_ / name, error)) {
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

/// A project file spells its names in the code page, whereas the disk usually has them in UTF-8.
std::string NameOnDisk(const Path& folder, const std::string& written) {
  std::string converted = AnsiToUtf8(written);
  std::error_code ignored;
  if (fs::exists(folder / written, ignored)) return written;
  if (converted != written && fs::exists(folder / converted, ignored)) return converted;

  const std::string foldedWritten = Folded(written);
  const std::string foldedConverted = Folded(converted);
  std::optional<std::string> best;
  for (const std::string& name : NamesIn(folder)) {
    const std::string folded = Folded(name);
    if (folded != foldedWritten && folded != foldedConverted) continue;
    if (!best || name < *best) best = name;
  }
  return best.value_or(written);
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

Path FullPathName(const Path& path) {
  std::error_code error;
  const Path absolute = fs::absolute(path, error);
  if (error) return path;
  Walk walk(absolute.root_path());
  for (const Path& component : absolute.relative_path()) walk.Step(component.native());
  return std::move(walk).Result();
}

bool HasExtension(const Path& path, std::string_view extension) {
  return EndsWithNoCase(path.native(), extension);
}

Path LocateFile(const Path& folder, std::string_view name) {
  if (NamesDriveOrServer(name)) return name;
  const bool rooted = !name.empty() && Contains(Separators, name.front());
  Walk walk(rooted ? Path("/") : FullPathName(folder / "."));
  while (!name.empty()) {
    const std::string component(TakeField(name, Separators));
    walk.Step(walk.OnDisk() ? NameOnDisk(walk.Found(), component) : component);
  }
  return std::move(walk).Result();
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

std::string FileIdentity(const Path& path) {
  const Path full = FullPathName(path);
  std::error_code error;
  const Path resolved = fs::weakly_canonical(full, error);
  return error ? full : resolved;
}

}  // namespace quilmar

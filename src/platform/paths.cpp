#include "platform/paths.h"

#include <optional>
#include <system_error>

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

/// Where `component` leads from `folder`, which is absolute.
Path Step(const Path& folder, const Path& component) {
  if (component.empty() || component == ".") return folder;
  if (component != "..") return folder / component;
  // The way up from a link starts at its target.
  std::error_code error;
  const Path target = fs::is_symlink(folder, error) ? fs::canonical(folder, error) : folder;
  return (error ? folder : target).parent_path();
}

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
  if (fs::exists(folder / converted, ignored)) return converted;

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
  Path full = absolute.root_path();
  for (const Path& component : absolute.relative_path()) full = Step(full, component);
  return full;
}

bool HasExtension(const Path& path, std::string_view extension) {
  return EndsWithNoCase(path.native(), extension);
}

Path LocateFile(const Path& folder, std::string_view name) {
  if (NamesDriveOrServer(name)) return name;
  const bool rooted = !name.empty() && Contains(Separators, name.front());
  Path path = rooted ? Path("/") : FullPathName(folder / ".");
  while (!name.empty()) {
    const std::string component(TakeField(name, Separators));
    path = Step(path, NameOnDisk(path, component));
  }
  return path;
}

std::vector<std::string> NamesIn(const Path& folder) {
  std::vector<std::string> names;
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

#include "engine/project_file.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/sorted_list.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::size_t None = std::string_view::npos;

/// What follows `key`, wherever in the line it stands.
std::optional<std::string_view> After(std::string_view key, std::string_view line) {
  const std::size_t at = line.find(key);
  return at == None ? std::nullopt : std::optional(Trim(line.substr(at + key.size())));
}

/// Whether `key` is only the end of a longer one, as in IconForm= and StartupProject=.
bool IsTailOfKey(std::string_view key, std::string_view line) {
  const std::size_t at = line.find(key);
  return at != None && at > 0 && line[at - 1] != ' ';
}

/// Whether the line holds `key` at its start or after a blank.
bool IsKey(std::string_view key, std::string_view line) {
  return Contains(line, key) && !IsTailOfKey(key, line);
}

/// A text of the project file for a message, with each NUL shown as such.
std::string Readable(std::string_view ansi) {
  std::string text;
  for (std::size_t nul; (nul = ansi.find('\0')) != None; ansi.remove_prefix(nul + 1)) {
    text.append(AnsiToUtf8(ansi.substr(0, nul))).append("<NUL>");
  }
  return text.append(AnsiToUtf8(ansi));
}

/// Type=OleDll, Type=OleExe and Type=Control make a component; Type=Exe does not.
bool IsComponentType(std::string_view line) {
  if (!line.starts_with("Type=")) return false;
  const std::string_view type = Trim(line.substr(5));
  return EqualsNoCase(type, "OleDll") || EqualsNoCase(type, "OleExe") ||
         EqualsNoCase(type, "Control");
}

std::string_view Unquoted(std::string_view text) {
  if (text.starts_with('"')) text.remove_prefix(1);
  if (text.ends_with('"')) text.remove_suffix(1);
  return text;
}

class ProjectReader {
 public:
  ProjectReader(ProjectInfo& info, Prompts& prompts) : info_(info), prompts_(prompts) {}

  void ReadProject(const Path& path) {
    const std::vector<std::string> lines = Lines(path);
    // The type usually comes first, but nothing says that it must.
    isComponent_ = std::ranges::any_of(lines, IsComponentType);
    for (const std::string& line : lines) ProjectLine(line, path.parent_path());
  }

  void ReadGroup(const Path& path) {
    // The startup project stands on a line of its own, and may be named on a Project= line too.
    std::unordered_set<std::string> asStartup;
    std::unordered_set<std::string> asMember;
    for (const std::string& line : Lines(path)) {
      const bool startup = IsKey("StartupProject=", line);
      if (!startup && !IsKey("Project=", line)) continue;
      const std::string_view name =
          Unquoted(*After(startup ? "StartupProject=" : "Project=", line));
      if (RefusedForNul(name, line)) continue;
      const Path project = locator_.Locate(path.parent_path(), name);
      if (!FileExists(project)) {
        prompts_.Message("unidentified :" + project.string());
        continue;
      }
      const std::string identity = locator_.Identity(project);
      if ((startup ? asMember : asStartup).contains(identity)) continue;
      (startup ? asStartup : asMember).insert(identity);
      ReadProject(project);
    }
  }

  std::vector<Path> TakeFiles() { return std::move(files_); }

 private:
  std::vector<std::string> Lines(const Path& path) {
    std::string text;
    if (const std::error_code error = ReadFile(path, text)) {
      prompts_.Message(error.message() + "\r\nFileName:" + path.string());
      return {};
    }
    std::vector<std::string> lines;
    for (std::string_view rest = text; !rest.empty();) lines.emplace_back(TakeLine(rest));
    return lines;
  }

  void ProjectLine(std::string_view line, const Path& folder) {
    if (line.starts_with("Startup=")) {
      // One project of a run that starts at Sub Main keeps it in use, whichever was read last.
      if (!Contains(info_.StartupObject, "Sub Main"))
        info_.StartupObject = *After("Startup=", line);
    } else if (line.starts_with("Name=")) {
      InsertSorted(info_.ProjectNames, Unquoted(*After("Name=", line)));
    } else if (const auto assignments = After("CondComp=", line)) {
      AddSwitches(Unquoted(*assignments));
    } else if (const auto name = MemberName(line); name && !RefusedForNul(Unquoted(*name), line)) {
      AddMember(locator_.Locate(folder, Unquoted(*name)), line);
    }
  }

  /// The system would read such a name only up to its NUL, and so take it for another file.
  bool RefusedForNul(std::string_view name, std::string_view line) {
    if (!Contains(name, '\0')) return false;
    prompts_.Message("not identified:" + Readable(name) + "\r\n" + Readable(line) +
                     "\r\nThe name holds a NUL character, which no file name can.");
    return true;
  }

  void AddSwitches(std::string_view assignments) {
    for (std::size_t colon = 0; (colon = assignments.find(':')) != None;) {
      info_.CondCompList.emplace_back(assignments.substr(0, colon));
      assignments.remove_prefix(colon + 1);
    }
    if (!Trim(assignments).empty()) info_.CondCompList.emplace_back(assignments);
  }

  std::optional<std::string_view> MemberName(std::string_view line) {
    // Module=Tools; Tools.bas
    const auto fileOf = [](std::string_view both) { return Trim(both.substr(both.find(';') + 1)); };
    if (const auto name = After("Form=", line)) {
      return IsTailOfKey("Form=", line) ? std::nullopt : name;
    }
    if (const auto both = After("Module=", line)) {
      if (fileOf(*both).empty()) prompts_.Message("problem");
      return fileOf(*both);
    }
    if (const auto name = After("UserControl=", line)) return name;
    if (const auto name = After("PropertyPage=", line)) return name;
    if (const auto both = After("Class=", line)) return fileOf(*both);
    return std::nullopt;
  }

  void AddMember(const Path& path, std::string_view line) {
    if (!locator_.IsFile(path)) {
      prompts_.Message("not identified:" + path.string() + "\r\n" + AnsiToUtf8(line) +
                       "\r\nSelection length=" + std::to_string(line.size()));
    } else if (listed_.insert(locator_.Identity(path)).second) {
      files_.push_back(path);
    }
    if (isComponent_) info_.ComponentFiles.push_back(path);
  }

  ProjectInfo& info_;
  Prompts& prompts_;
  std::vector<Path> files_;
  std::unordered_set<std::string> listed_;
  /// A project names most of its files in a few folders.
  FileLocator locator_;
  bool isComponent_ = false;
};

}  // namespace

std::vector<Path> ReadProjectFile(const Path& path, ProjectInfo& info, Prompts& prompts) {
  ProjectReader reader(info, prompts);
  reader.ReadProject(path);
  return reader.TakeFiles();
}

std::vector<Path> ReadGroupFile(const Path& path, ProjectInfo& info, Prompts& prompts) {
  ProjectReader reader(info, prompts);
  reader.ReadGroup(path);
  return reader.TakeFiles();
}

}  // namespace quilmar

#include "core/editor.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::string_view EditorKey = "DefaultTextEditor";

bool IsEditable(const Path& path) {
  // Besides text files, every kind of source file that a run reads: the clean-up offers to open
  // what it has rewritten.
  static constexpr std::array<std::string_view, 11> Kinds = {
      "TXT", "INI", "BAS", "FRM", "BAT", "VBP", "CLS", "TMP", "CTL", "PAG", "DOB"};
  const std::string name = ToUpper(FileNameOf(path));
  return Contains(name, "AUTOEXEC.") || Contains(name, "CONFIG.") ||
         std::ranges::any_of(Kinds, [&](std::string_view kind) { return name.ends_with(kind); });
}

std::optional<Path> LocateEditor(Prompts& user, const Path& current) {
  // Programs have no extension here, so the dialog starts with all files.
  const std::vector<Path> chosen = user.ShowOpenDialog({.Title = "Locate Desired Text Editor",
                                                        .Filter = "EXE (*.exe)|*.exe|All (*.*)|*.*",
                                                        .FilterIndex = 2,
                                                        .FileName = current});
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

}  // namespace

void EditFile(const Services& services, const Path& path) {
  if (!IsEditable(path)) return;
  Path editor = services.Ini.GetIniValue(StartupSection, EditorKey);
  while (editor.empty() || editor == "Default" || !services.Shell.StartEditor(editor, path)) {
    const std::optional<Path> chosen = LocateEditor(services.User, editor);
    if (!chosen) return;
    editor = *chosen;
    services.Ini.SetIniValue(StartupSection, EditorKey, editor.native());
  }
}

}  // namespace quilmar

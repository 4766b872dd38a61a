/// The program's surroundings for tools that have no window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services.h"
#include "engine/run_driver.h"

namespace quilmar {

/// Writes messages to standard error, and answers every question with No.
class ConsolePrompts : public Prompts {
 public:
  void Message(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& initial) override;
  std::vector<Path> ShowOpenDialog(const OpenRequest& request) override;
  std::optional<Path> ShowSaveDialog(const OpenRequest& request) override;
};

class NoDesktop : public Desktop {
 public:
  bool StartEditor(const Path& /*editor*/, const Path& /*file*/) override { return true; }
  bool OpenFolder(const Path& /*folder*/) override { return false; }
  std::string ClipboardText() override { return {}; }
  void SetClipboardText(const std::string& /*text*/) override {}
  bool RecycleFile(const Path& /*path*/) override { return false; }
};

/// A program folder of its own with the shipped settings, so that what a user has changed does not
/// bear on the results and a tool changes nothing for the user.
class Console {
 public:
  Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console();

  const Services& All() const { return services_; }

  /// Reads a project or a group and analyses it with one-letter names and literals included, on
  /// `workers` threads or one for each core.
  RunResult Analyse(const Path& project, Level level, std::optional<int> workers = std::nullopt);

 private:
  Path folder_;
  Settings settings_;
  TraceFile trace_;
  ConsolePrompts prompts_;
  NoDesktop desktop_;
  Services services_;
};

/// Holds the tables until the process ends, which gives all their memory back at once: freeing
/// them block by block would only add to the time of a tool.
void KeepToTheEnd(std::unique_ptr<RunTables> tables);

}  // namespace quilmar

/*
 * Runs the engine without a window: a new folder in the temporary directory stands in for the
 * program folder, and the services are built on it. Analyse reads the project, has Process make a
 * plan and hands that plan to LoadKeys for the result. The folder goes with the Console, while
 * tables given to KeepToTheEnd outlive it.
 */
#include "bench/console.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace quilmar {
namespace {

/// Reachable to the end, so that a leak checker knows the tables were not lost.
RunTables* keptTables = nullptr;

Path MakeProgramFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "quilmar-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so from here on `folder` is the path of
  // the new directory.
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make " + folder);
  std::filesystem::copy(QUILMAR_SHIPPED_SETTINGS, folder);
  return folder;
}

}  // namespace

void ConsolePrompts::Message(const std::string& text) { std::cerr << text << '\n'; }

bool ConsolePrompts::Confirm(const std::string& question) {
  Message(question);
  return false;
}

std::optional<std::string> ConsolePrompts::Input(const std::string& prompt,
                                                 const std::string& /*title*/,
                                                 const std::string& /*initial*/) {
  Message(prompt);
  return std::nullopt;
}

std::vector<Path> ConsolePrompts::ShowOpenDialog(const OpenRequest& /*request*/) { return {}; }

std::optional<Path> ConsolePrompts::ShowSaveDialog(const OpenRequest& /*request*/) { return {}; }

// Members are built in the order in which the class declares them: folder_ has to come first,
// since settings_ and trace_ take its path.
Console::Console()
    : folder_(MakeProgramFolder()),
      settings_(folder_),
      trace_(folder_),
      services_{folder_, settings_, trace_, prompts_, desktop_} {}

Console::~Console() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

RunResult Console::Analyse(const Path& project, Level level, std::optional<int> workers) {
  ProjectInfo info;
  const auto read = HasExtension(project, ".vbg") ? ReadGroupFile : ReadProjectFile;
  std::vector<Path> files = read(FullPathName(project), info, prompts_);
  const RunOptions options{.OpLevel = level,
                           .DoOneLetter = true,
                           .DoLiterals = true,
                           .CurrentLanguage = settings_.GetIniValue("Languages", "language1")};
  RunObserver unseen;
  std::optional<RunPlan> plan = Process(std::move(files), info, options, services_, unseen);
  if (!plan) return {};
  // Set after Process, so that it overrides the number in the plan; without a value the plan keeps
  // its own.
  if (workers) plan->Workers = *workers;
  return LoadKeys(*plan, services_, unseen);
}

void KeepToTheEnd(std::unique_ptr<RunTables> tables) { keptTables = tables.release(); }

}  // namespace quilmar

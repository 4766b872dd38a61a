/// quilmar_bench: analyses a project without a window and tells how long it took.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "bench/console.h"
#include "bench/remove_all.h"
#include "bench/unreferenced.h"
#include "platform/files.h"
#include "platform/process.h"

namespace quilmar {
namespace {

struct Arguments {
  Level OpLevel = Level::Intensive;
  /// Where to write the unreferenced definitions; empty for nowhere.
  Path Unreferenced;
  /// Where to write the paths of the source files, one a line; empty for nowhere.
  Path Files;
  /// Whether to take out all that the Unreferenced lists offer, file by file.
  bool RemoveAll = false;
  /// The threads that read the files; none for one for each core.
  std::optional<int> Workers;
  // The only argument that must be given; while it is empty, ParseArguments gives nothing.
  Path Project;
};

// Gives nothing for a command line that calls for the usage text: an unknown option, a second
// project or no project.
std::optional<Arguments> ParseArguments(std::span<char*> words) {
  Arguments arguments;
  for (std::size_t at = 1; at < words.size(); ++at) {
    const std::string_view word = words[at];
    if (word == "--minimum") {
      arguments.OpLevel = Level::Minimum;
    } else if (word == "--unreferenced" && at + 1 < words.size()) {
      // Takes the next word as the value, whatever it looks like, and steps past it. If the option
      // is the last word, the condition fails and the word ends up in the branch that refuses
      // unknown options.
      arguments.Unreferenced = words[++at];
    } else if (word == "--remove-all") {
      arguments.RemoveAll = true;
    } else if (word == "--files" && at + 1 < words.size()) {
      arguments.Files = words[++at];
    } else if (word == "--workers" && at + 1 < words.size()) {
      // atoi gives 0 for a word that is not a number, so "abc" and "-3" both become 1 thread,
      // while "8" stays 8.
      arguments.Workers = std::max(1, std::atoi(words[++at]));
    } else if (word.starts_with("--") || !arguments.Project.empty()) {
      return std::nullopt;
    } else {
      arguments.Project = word;
    }
  }
  return arguments.Project.empty() ? std::nullopt : std::optional(arguments);
}

std::string FileTable(const RunTables& tables) {
  std::string text;
  for (const Path& file : tables.FilePaths) text += file.string() + '\n';
  return text;
}

// A table that is not wanted counts as written, and its text is not even made.
bool WriteIfWanted(const Path& path, std::string (*table)(const RunTables&),
                   const RunTables& tables) {
  if (path.empty()) return true;
  const std::error_code failure = WriteFile(path, table(tables));
  if (failure) std::cerr << path.string() << ": " << failure.message() << '\n';
  return !failure;
}

int Bench(const Arguments& arguments) {
  Console console;
  // The clock starts once the Console has set up its folder, so the time covers reading the
  // project and analysing it but not the copying of settings.
  const auto startTime = std::chrono::steady_clock::now();
  RunResult result = console.Analyse(arguments.Project, arguments.OpLevel, arguments.Workers);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startTime;
  // Comes before the tables are used, as only a finished run is taken to have them.
  if (result.Outcome != RunOutcome::Finished) return EXIT_FAILURE;

  RunTables& tables = *result.Tables;
  std::cout << "files=" << tables.FileCount() << " lines=" << tables.TotalLines
            << " elements=" << tables.MemIndex.size() << " seconds=" << std::fixed
            << std::setprecision(3) << elapsed.count() << '\n';
  // Written before any removal, because RemoveAllEntries changes the tables that these lists are
  // made from. If the first list fails, the second is not tried.
  const bool written = WriteIfWanted(arguments.Unreferenced, UnreferencedTable, tables) &&
                       WriteIfWanted(arguments.Files, FileTable, tables);
  if (!written) return EXIT_FAILURE;
  if (arguments.RemoveAll) {
    const RemovalCount count = RemoveAllEntries(tables, console.All());
    std::cout << "files=" << count.Files << " removed=" << count.Removed << " left=" << count.Left
              << '\n';
  }
  // Has to come after the last use of `tables`, as ownership leaves `result` here.
  KeepToTheEnd(std::move(result.Tables));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quilmar

int main(int argc, char** argv) {
  quilmar::IgnoreFileSizeLimitSignal();
  const auto arguments = quilmar::ParseArguments({argv, static_cast<std::size_t>(argc)});
  if (!arguments) {
    std::cerr
        << "usage: quilmar_bench [--minimum] [--unreferenced FILE] [--files FILE] [--remove-all] "
           "[--workers N] PROJECT.vbp\n";
    // Tells a wrong command line apart from a run that failed, which gives EXIT_FAILURE.
    return 2;
  }
  return quilmar::Bench(*arguments);
}

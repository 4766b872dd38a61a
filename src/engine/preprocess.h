/// The first look at a run's files, which finds their compile switches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_work.h"
#include "core/services.h"
#include "core/symbol_table.h"
#include "engine/conditions.h"
#include "engine/project_file.h"
#include "engine/run_observer.h"
#include "engine/run_options.h"
#include "platform/files.h"

namespace quilmar {

/// A file as the scan of the switches read it, which a run takes while the file is unchanged.
struct KeptText {
  FileStamp Stamp;
  std::string Bytes;
  /// Whether `Bytes` is the file as it was when stamped; false once a run has taken it.
  bool Whole = false;
};

/// All that a run starts from.
struct RunPlan {
  std::vector<Path> FilePaths;
  ProjectInfo Project;
  RunOptions Options;
  /// The switches as the user leaves them: one value for each name.
  CSymbolTable CondSymbols;
  /// The same as the files and the project gave them, before the user had a say.
  CSymbolTable Collected;
  std::int64_t TotalBytes = 0;
  /// The size of each file when it was scanned.
  std::vector<std::size_t> FileSizes;
  /// One for each file, shared by the copies of the plan: the first run to read them takes them.
  std::shared_ptr<std::vector<KeptText>> Texts;
  /// The threads that read the files; one does it all on the caller's.
  int Workers = MachineWorkers();
};

/// Stores the include options in the settings and collects the switches of `files` and `project`.
/// Gives nothing, after telling the user why, when there is no file or one cannot be read.
std::optional<RunPlan> Process(std::vector<Path> files, const ProjectInfo& project,
                               const RunOptions& options, const Services& services,
                               RunObserver& observer);

/// What holds at the start of each module: the built-in and project switches, and whatever the
/// user has changed.
SwitchScope StartingSwitches(const RunPlan& plan);

/// Defines or changes a switch from a text such as "DEBUG = 1". A text without "=" does nothing.
void AssignSymbol(CSymbolTable& symbols, std::string_view assignment, Prompts& prompts);

}  // namespace quilmar

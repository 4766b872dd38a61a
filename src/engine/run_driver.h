/// Drives one run from the plan to the finished tables.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/services.h"
#include "engine/preprocess.h"
#include "engine/run_observer.h"
#include "engine/run_tables.h"

namespace quilmar {

enum class RunOutcome {
  Finished,
  /// The user cancelled; the tables cover what had been read.
  Cancelled,
  /// The program is closing. The trace log has the report.
  Aborted,
  /// The keywords or a file could not be had, or a file could not be followed. The user has been
  /// told, and the trace log has the report of the last.
  GivenUp,
};

struct RunResult {
  RunOutcome Outcome = RunOutcome::GivenUp;
  /// Set when the run was finished or cancelled.
  std::unique_ptr<RunTables> Tables;
  std::chrono::milliseconds Elapsed{};
};

/// Loads the language's keywords, reads every file of the plan and resolves the references.
RunResult LoadKeys(const RunPlan& plan, const Services& services, RunObserver& observer);

/// " Elapsed Time 01 min 05 secs".
std::string ElapsedTimeText(std::chrono::milliseconds elapsed);

/// Writes the active lines of the plan's first file to "QLRModule.txt" and opens it in the editor.
void TrimFile(const RunPlan& plan, const Services& services);

}  // namespace quilmar

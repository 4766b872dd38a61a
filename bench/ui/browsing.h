/// Goes through the browser's choices in search of the slowest.
#pragma once

#include <string>

#include "bench/ui/driver.h"
#include "engine/run_tables.h"

namespace quilmar {

struct Timing {
  double Seconds = 0;
  /// What took that long.
  std::string Note;
};

struct BrowsingTimes {
  Timing Category;
  Timing File;
  Timing Routine;
  Timing View;
  Timing Grid;
};

/// Tries every category with every view and with its most used name, the files, and the routines
/// of the file that has most. `tables` are those of a run like the one that the browser shows.
BrowsingTimes SlowestChanges(const Driver& driver, const RunTables& tables);

}  // namespace quilmar

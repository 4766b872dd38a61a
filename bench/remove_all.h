/// "Remove all entries from file" for every file and category of a run, to see how much of a real
/// project a removal takes and how much it leaves.
#pragma once

#include "core/services.h"
#include "engine/run_tables.h"

namespace quilmar {

struct RemovalCount {
  /// Those that were rewritten.
  int Files = 0;
  /// Definitions, by the rows of the Unreferenced lists.
  int Removed = 0;
  int Left = 0;
};

/// Rewrites the run's source files in place, answering Yes to every question but that of a backup.
/// The old versions are not kept anywhere, so this is meant for copies of projects.
RemovalCount RemoveAllEntries(RunTables& tables, const Services& services);

}  // namespace quilmar

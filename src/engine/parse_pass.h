/// The main pass over all files of a run.
#pragma once

#include <cstdint>

#include "core/services.h"
#include "engine/pass_notes.h"
#include "engine/run_observer.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Parses the files in order, until the last or until it is stopped, and tells which of the two it
/// was. `workers` threads read the lines of the files ahead. Throws `RunFailure` when a file has
/// gone, or when one nests beyond a limit or closes what it never opened; the report of the latter
/// goes to the trace log.
StopRequest ParseFiles(RunTables& tables, PassNotes& notes, std::int64_t totalBytes, int workers,
                       const Services& services, RunObserver& observer);

}  // namespace quilmar

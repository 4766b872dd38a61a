/// Gives variables and parameters the code that their type calls for.
#pragma once

#include <span>

#include "core/trace_log.h"
#include "engine/pass_notes.h"
#include "engine/run_tables.h"

namespace quilmar {

/// A type may be defined in any file, so this waits for the last. The declarations whose type never
/// came stay behind in `tables.Orphans`.
void CheckOrphans(RunTables& tables, std::span<const Declaration> declarations);

/// Writes `tables.Orphans` to the trace log, for finding the types that the settings should know.
void ListOrphans(const RunTables& tables, TraceFile& trace);

}  // namespace quilmar

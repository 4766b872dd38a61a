/// Learns every module's name, controls and kind before any of them is parsed.
#pragma once

#include "engine/language.h"
#include "engine/pass_notes.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Fills the class names, control lists and object names of `tables` for its files, and then its
/// keyword table. Throws `RunFailure` when a file cannot be read.
std::vector<ModuleNotes> PreScan(RunTables& tables, const Language& language);

/// Throws `RunFailure` when the file has gone.
void RequireFile(const Path& path);

}  // namespace quilmar

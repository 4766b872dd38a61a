/// Learns every module's name, controls and kind before any of them is parsed.
#pragma once

#include <span>

#include "engine/language.h"
#include "engine/pass_notes.h"
#include "engine/preprocess.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Reads every file of `tables` on `workers` threads, fills the tables' class names, control lists
/// and object names in file order, and then their keyword table. Leaves the modules' notes and the
/// texts in `notes`. `sizes`, where it has one for each file, says how much room each text takes.
/// `kept`, where it has one for each file, holds texts read before: one whose file has the same
/// stamp as then is taken instead of being read again. Throws `RunFailure` when a file cannot be
/// read.
void PreScan(RunTables& tables, const Language& language, int workers,
             std::span<const std::size_t> sizes, std::span<KeptText> kept, PassNotes& notes);

/// Throws `RunFailure` when the file has gone.
void RequireFile(const Path& path);

}  // namespace quilmar

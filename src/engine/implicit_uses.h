/// Finds the routines that the language calls although no line names them.
#pragma once

#include <string_view>

#include "engine/pass_notes.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Marks as used: event handlers, the members of implemented interfaces, default members and
/// enumerators, and Sub Main when `startupObject` says that the program starts there. The handlers
/// are looked for on `workers` threads.
void MarkImplicitUses(RunTables& tables, const PassNotes& notes, std::string_view startupObject,
                      int workers = 1);

}  // namespace quilmar

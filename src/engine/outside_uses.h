/// Marks what is used from where the code that the run reads does not show it: calls by name,
/// scripts, the form designer and the Properties window.
#pragma once

#include "engine/pass_notes.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Runs after every reference has been looked up. Where a line stands for the use, that line
/// becomes an occurrence of what it keeps, so that the grid can show why. `workers` threads share
/// the search for what the marks start from.
void MarkOutsideUses(RunTables& tables, const PassNotes& notes, int workers);

}  // namespace quilmar

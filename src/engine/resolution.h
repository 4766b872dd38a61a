/// Settles every reference once all definitions are known.
#pragma once

#include "engine/pass_notes.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Gives each declaration the code of its type and each reference the code of its definition, and
/// marks the definitions that are referred to. `workers` threads look up the plain names.
void ResolveReferences(RunTables& tables, const PassNotes& notes, int workers);

}  // namespace quilmar

/// Settles every reference once all definitions are known.
#pragma once

#include "engine/pass_notes.h"
#include "engine/run_tables.h"
#include "engine/value_flow.h"

namespace quilmar {

/// Gives each declaration the code of its type and each reference the code of its definition, and
/// marks the definitions that are referred to. `workers` threads look up the plain names. A stop
/// that `poll` asks for while the objects are followed leaves every late-bound member counting
/// for all its candidates, and is returned.
StopRequest ResolveReferences(RunTables& tables, const PassNotes& notes, int workers,
                              const StopCheck& poll = {});

}  // namespace quilmar

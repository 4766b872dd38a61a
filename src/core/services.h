/// The program's surroundings, handed to whatever needs more than one of them.
#pragma once

#include "core/settings.h"
#include "core/trace_log.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompts.h"

namespace quilmar {

struct Services {
  /// Where the settings file is, and where logs and text reports go.
  Path ProgramFolder;
  Settings& Ini;
  TraceFile& Trace;
  Prompts& User;
  Desktop& Shell;
};

}  // namespace quilmar

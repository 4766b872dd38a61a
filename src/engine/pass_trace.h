/// Where the parse pass stands, for the report that is written when it is stopped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/run_tables.h"

namespace quilmar {

/// The views point into the file being parsed.
struct PassTrace {
  std::string_view LineText;
  std::optional<ElementId> CurElement;
  std::string_view CurRoutine;
  /// Where `CurRoutine` is kept once the scan that named it has gone.
  std::string RoutineName;
  std::string_view PrevKeyword;
  /// The column of the word recorded last, from 1.
  int WordStart = 0;
  Code CurCode = Code::Plain;
  std::string_view TraceStep = "Quil";
  /// The steps entered below `TraceStep`, each behind a dot.
  std::string InnerSteps;

  /// For narrowing down a fault: the report then names `step` too.
  void dbgEnter(std::string_view step);
  void dbgExit(std::string_view step);
};

enum class StopReason { Abort, Error, Cancel };

struct PassError {
  std::string Description;
  int Number = 0;
};

/// The entry for the trace log.
std::string StopReport(StopReason reason, const PassError& error, const PassTrace& trace,
                       const Path& file, const RunTables& tables);

}  // namespace quilmar

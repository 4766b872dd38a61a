/// The file and routine to which lists and reports are restricted.
#pragma once

#include <optional>

#include "engine/run_tables.h"

namespace quilmar {

/// By default, all files.
struct Scope {
  std::optional<ModuleIndex> SelModule;
  std::optional<RoutineSlot> SelRoutine;

  bool RoutineOnly() const { return SelRoutine.has_value(); }

  /// The chosen routine's lines, else the chosen file's, else the whole listing.
  LineRange Lines(const RunTables& tables) const {
    if (SelRoutine) return tables.RoutineLines(*SelRoutine);
    if (SelModule) return tables.ModuleLines(*SelModule);
    return {0, tables.LineCount()};
  }
};

inline bool RefOutsideModule(const RunTables& tables, ModuleIndex module, LineIndex line) {
  return !tables.ModuleLines(module).Contains(line);
}

inline bool RefOutsideRoutine(const RunTables& tables, RoutineSlot slot, LineIndex line) {
  return !tables.RoutineLines(slot).Contains(line);
}

}  // namespace quilmar

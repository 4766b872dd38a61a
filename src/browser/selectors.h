/// What the file and routine combos offer.
#pragma once

#include <string>
#include <vector>

#include "engine/run_tables.h"

namespace quilmar {

struct Choice {
  /// In UTF-8.
  std::string Text;
  /// A module index or a routine slot.
  int ItemData = 0;
};

/// Every module that was read, by file name and ignoring case.
std::vector<Choice> FileChoices(const RunTables& tables);

/// A module's routines by name and ignoring case, which puts its declarations first.
std::vector<Choice> RoutineChoices(const RunTables& tables, ModuleIndex module);

/// The routines of all modules, module by module.
std::vector<Choice> RoutineChoices(const RunTables& tables);

}  // namespace quilmar

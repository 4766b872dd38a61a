/*
 * Turns the run's tables into the entries of the file and routine combos, each pairing a text with
 * a module index or routine slot. The overload for all modules strings together the lists of the
 * single-module one, so names are sorted within a module but not across modules.
 */
#include "browser/selectors.h"

#include <algorithm>
#include <iterator>

#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {

std::vector<Choice> FileChoices(const RunTables& tables) {
  std::vector<Choice> choices;
  choices.reserve(tables.ModuleCount());
  for (ModuleIndex module = 0; module < tables.ModuleCount(); ++module) {
    choices.push_back({FileNameOf(tables.FilePaths[module]), module});
  }
  std::ranges::stable_sort(choices, LessNoCase, &Choice::Text);
  return choices;
}

std::vector<Choice> RoutineChoices(const RunTables& tables, ModuleIndex module) {
  const LineRange lines = tables.ModuleLines(module);
  std::vector<Choice> choices;
  // Starts after the slot found for the line before the module and stops at the first start
  // outside it, which relies on `RoutineStarts` ascending.
  for (RoutineSlot slot = FindSlot(lines.Begin - 1, tables.RoutineStarts) + 1;
       slot < tables.RoutineCount() && lines.Contains(tables.RoutineStarts[slot]); ++slot) {
    choices.push_back({AnsiToUtf8(tables.RoutineNames[slot]), slot});
  }
  std::ranges::stable_sort(choices, LessNoCase, &Choice::Text);
  return choices;
}

std::vector<Choice> RoutineChoices(const RunTables& tables) {
  std::vector<Choice> choices;
  for (ModuleIndex module = 0; module < tables.ModuleCount(); ++module) {
    std::ranges::move(RoutineChoices(tables, module), std::back_inserter(choices));
  }
  return choices;
}

}  // namespace quilmar

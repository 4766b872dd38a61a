/// Looking things up among the lines of the source view.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/screening.h"
#include "core/text_rows.h"

namespace quilmar {

/// The first line below `current` that matches a typed text; from the top when that is line 0.
std::optional<int> FindLineBelow(const TextRows& lines, int current, std::string_view text);

/// The listed lines on which an element occurs, in the list's order, each with its line as item
/// data. One that is the beginning of an earlier one is left out.
std::vector<ListEntry> LinesMentioning(const RunTables& tables, ElementId element);

/// Every listed line without its number.
std::vector<std::string> LineTexts(const RunTables& tables);

/// The designer text of the module's first control that begins with `prefix`, without its "End".
std::vector<std::string> ControlLines(const RunTables& tables, ModuleIndex module,
                                      std::string_view prefix);

}  // namespace quilmar

/// The questions that lists, grid and reports ask about an element's occurrences.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "browser/criteria.h"
#include "engine/run_tables.h"

namespace quilmar {

std::span<const Occurrence> OccurrencesIn(const ElementRecord& element, LineRange lines);

/// For each file, by module, the elements of `order` that occur in it, in that order.
std::vector<std::vector<ElementId>> ElementsByModule(const RunTables& tables,
                                                     std::span<const ElementId> order);

/// The lines among `lines` on which a keyword governed a statement.
std::span<const LineIndex> KeywordLinesIn(const RunTables& tables, KeywordRow row, LineRange lines);

/// The definition that `occurrence`, one of the element's own, makes. Null for a use, also on a
/// line that defines the name, and for a definition that was removed from its file.
const Definition* DefinitionAt(const ElementRecord& element, const Occurrence& occurrence);

/// False for what the Definitions and Unreferenced views leave out.
bool PassesView(RefView view, const ElementRecord& element, const Occurrence& occurrence);

/// In the Unreferenced view a parameter's definition counts in the category Parameters and in no
/// other, whatever code its type has given it. Nothing where the occurrence's code decides.
std::optional<bool> CountsAsParameter(const Criteria& criteria, const ElementRecord& element,
                                      const Occurrence& occurrence);

/// The keyword or built-in row that says what a statement does with the occurrence.
std::optional<KeywordRow> ContextOf(const RunTables& tables, const Occurrence& occurrence);

/// Whether the "Value Assignments" view keeps an occurrence whose context has this text.
bool AssignsValue(std::string_view context);

}  // namespace quilmar

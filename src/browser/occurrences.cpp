/*
 * Finds an element's or keyword's lines by binary search and decides what an occurrence means for
 * a view. The occurrence, definition and keyword lists must be sorted by line, and the returned
 * spans point into them, so they hold only while the lists stay unchanged. DefinitionAt pairs an
 * occurrence with its definition; PassesView and CountsAsParameter both build on that pairing.
 */
#include "browser/occurrences.h"

#include <algorithm>
#include <functional>

#include "platform/text.h"

namespace quilmar {
namespace {

template <typename Record, typename LineOf>
std::span<const Record> Within(const std::vector<Record>& records, LineRange lines, LineOf lineOf) {
  const auto first = std::ranges::lower_bound(records, lines.Begin, {}, lineOf);
  return {first, std::ranges::lower_bound(first, records.end(), lines.End, {}, lineOf)};
}

}  // namespace

std::span<const Occurrence> OccurrencesIn(const ElementRecord& element, LineRange lines) {
  return Within(element.Occurrences, lines, &Occurrence::Line);
}

std::vector<std::vector<ElementId>> ElementsByModule(const RunTables& tables,
                                                     std::span<const ElementId> order) {
  std::vector<std::vector<ElementId>> byModule(tables.ModuleCount());
  for (const ElementId id : order) {
    std::span<const Occurrence> rest = tables.MemTable[id].Occurrences;
    while (!rest.empty()) {
      const ModuleIndex module = tables.ModuleOf(rest.front().Line);
      byModule[module].push_back(id);
      // Skipping to the module's end adds the element once per module, however often it occurs
      // there.
      const LineIndex end = tables.ModuleLines(module).End;
      rest = {std::ranges::lower_bound(rest, end, {}, &Occurrence::Line), rest.end()};
    }
  }
  return byModule;
}

std::span<const LineIndex> KeywordLinesIn(const RunTables& tables, KeywordRow row,
                                          LineRange lines) {
  return Within(tables.KeyUsage[row], lines, std::identity());
}

const Definition* DefinitionAt(const ElementRecord& element, const Occurrence& occurrence) {
  if (occurrence.Role != Role::Defines || occurrence.Code == Code::Removed) return nullptr;

  // A line can define a name twice, as in "Property Let Size(Size)". Both lists keep that order.
  const auto earlier = std::count_if(element.OccurrencesOn(occurrence.Line).data(), &occurrence,
                                     [](const Occurrence& o) { return o.Role == Role::Defines; });
  const auto onLine =
      Within(element.Definitions, {occurrence.Line, occurrence.Line + 1}, &Definition::Line);
  // The count above goes by address, so the occurrence must be the element's own and not a copy.
  // For the second Size in the example it is 1, which picks the second definition on the line.
  if (earlier >= std::ssize(onLine)) return nullptr;
  const Definition& definition = onLine[earlier];
  return definition.Code == Code::Removed ? nullptr : &definition;
}

bool PassesView(RefView view, const ElementRecord& element, const Occurrence& occurrence) {
  if (view != RefView::Definitions && view != RefView::UnreferencedDefinitions) return true;
  const Definition* definition = DefinitionAt(element, occurrence);
  return definition != nullptr && (view == RefView::Definitions || !definition->Referenced);
}

std::optional<bool> CountsAsParameter(const Criteria& criteria, const ElementRecord& element,
                                      const Occurrence& occurrence) {
  if (!criteria.UnrefView()) return std::nullopt;
  const Definition* definition = DefinitionAt(element, occurrence);
  const bool isParameter = definition != nullptr && definition->IsParameter;
  const bool parameters = criteria.CategoryCode == Category::Parameters;
  if (!isParameter && !parameters) return std::nullopt;
  // True only for a parameter in Parameters. A parameter in another category, or another
  // occurrence in Parameters, gives false.
  return isParameter && parameters;
}

std::optional<KeywordRow> ContextOf(const RunTables& tables, const Occurrence& occurrence) {
  // Having no context means no tag in the grid, and in the value view the occurrence is dropped.
  if (occurrence.Code == Code::ClassLink || occurrence.Code == Code::UnknownType) return {};
  if (occurrence.Code == Code::Member && tables.Options.OpLevel != Level::Intensive) return {};
  if (occurrence.Code == Code::Type && occurrence.Role == Role::Defines) {
    return tables.TranslateTable.Row(BuiltIn::DefineUdt);
  }
  return occurrence.Usage.AsKeyword();
}

bool AssignsValue(std::string_view context) {
  // The whole text is compared, so padding has to be trimmed off first; only "Set" may vary in
  // case.
  return context == "Allocate Object" || EqualsNoCase(context, "Set") || context == "=";
}

}  // namespace quilmar

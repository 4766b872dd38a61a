/*
 * Chooses the lines that stand for a list entry and words their cells. ReferenceRows takes a
 * keyword's rows from its noted lines and puts an element's occurrences through the view, category
 * and value filters. Both ways give one row per line by comparing with the last row alone, which
 * works because the lines come in ascending order. ReferenceCell turns a row into text later; the
 * criteria have done their work by then, and only the options still matter.
 */
#include "browser/grid_rows.h"

#include <algorithm>

#include "browser/occurrences.h"
#include "platform/text.h"

namespace quilmar {
namespace {

// Asked only when CountsAsParameter gives no answer. The first group takes an occurrence whatever
// its code; the other categories narrow an element's occurrences to their own codes.
bool IsShownIn(Category category, Code code) {
  switch (category) {
    case Category::DataElements:
    case Category::FormControls:
    case Category::Unresolved:
    case Category::UndefinedObjects:
    case Category::Literals:
    case Category::Objects: return true;
    case Category::ObjectVariables:
      return code == Code::ObjectVariable || code == Code::ClassLink || code == Code::Released;
    case Category::Constants: return IsConstant(code);
    // The list holds the members along with their types, and a member's rows are its own.
    case Category::Enums: return code == Code::Enum || code == Code::EnumMember;
    case Category::Udts: return code == Code::Type || code == Code::TypeMember;
    default: return code == CodeOf(category);
  }
}

std::string_view KeywordText(const RunTables& tables, KeywordRow row) {
  return TrimRight(tables.TranslateTable[row].Text);
}

std::vector<GridRow> KeywordRows(const RunTables& tables, const Scope& scope, KeywordRow keyword) {
  std::vector<GridRow> rows;
  // The keyword is noted each time it governs a statement, and a line can hold several.
  for (const LineIndex line : KeywordLinesIn(tables, keyword, scope.Lines(tables))) {
    if (rows.empty() || rows.back().Line != line) rows.push_back({.Line = line});
  }
  return rows;
}

std::vector<GridRow> ElementRows(const RunTables& tables, const Criteria& criteria,
                                 const ElementRecord& element) {
  // A literal is defined wherever it stands.
  const bool allDefine = criteria.CategoryCode == Category::Literals && criteria.DefinitionsView();
  std::vector<GridRow> rows;
  for (const Occurrence& occurrence : OccurrencesIn(element, criteria.Scope.Lines(tables))) {
    if (!allDefine && !PassesView(criteria.View, element, occurrence)) continue;
    const std::optional<bool> parameter = CountsAsParameter(criteria, element, occurrence);
    // An answer from CountsAsParameter overrides the code: false drops the occurrence even where
    // its code would fit the category.
    if (!parameter.value_or(IsShownIn(criteria.CategoryCode, occurrence.Code))) continue;
    const std::optional<KeywordRow> context = ContextOf(tables, occurrence);
    if (criteria.ValueView() && !(context && AssignsValue(KeywordText(tables, *context)))) continue;

    if (rows.empty() || rows.back().Line != occurrence.Line) {
      rows.push_back({.Line = occurrence.Line});
    }
    std::vector<KeywordRow>& tags = rows.back().Tags;
    if (context && std::ranges::find(tags, *context) == tags.end()) tags.push_back(*context);
  }
  return rows;
}

/// The words that introduce a routine, such as "Private Sub ".
std::string RoutineKind(const RunTables& tables, RoutineSlot slot) {
  const std::optional<ElementId> routine = tables.FindMem(tables.RoutineNames[slot]);
  if (!routine) return {};
  // The kind comes from the name's first occurrence on the routine's starting line. If there is
  // none, or it has no keyword, the result is empty and the caller shows the bare name.
  const auto header = tables.MemTable[*routine].OccurrencesOn(tables.RoutineStarts[slot]);
  const std::optional<KeywordRow> kind =
      header.empty() ? std::nullopt : header[0].Usage.AsKeyword();
  return kind ? ProperCase(KeywordText(tables, *kind)) + " " : std::string();
}

std::string RoutineText(const RunTables& tables, const GridOptions& options, LineIndex line) {
  if (!options.Enhance) return {};
  // Tested before the routine is looked up, so a line with a negative item is never given a
  // routine's name.
  const bool standsForDesignerBlock = tables.Listing.ItemData(line) < 0;
  if (standsForDesignerBlock) return "Form Control Definition ";
  const RoutineSlot slot = tables.RoutineOf(line);
  const std::string& name = tables.RoutineNames[slot];
  if (name == DeclarationsEntry) return "Declaration Section";
  return options.EnhanceRoutine ? RoutineKind(tables, slot) + name : name;
}

std::string LineText(const RunTables& tables, const GridOptions& options, const GridRow& row) {
  std::string text =
      ZeroPadded(options.Compress ? tables.RoutineOffset(row.Line) : tables.ModuleOffset(row.Line));
  if (!options.ContextView) return text.append(" ").append(TrimLeft(tables.SourceText(row.Line)));
  // Tags Set and Call give the number followed by " [Set] [Call]"; without tags the number and a
  // space remain.
  if (row.Tags.empty()) return text + " ";
  for (const KeywordRow tag : row.Tags) text.append(" [").append(KeywordText(tables, tag)) += ']';
  return text;
}

}  // namespace

std::vector<GridRow> ReferenceRows(const RunTables& tables, const Criteria& criteria,
                                   const ListEntry& entry) {
  // An entry carries one number, either a keyword row or an element id, and the view tells which.
  // Read the wrong way, it would index the wrong table.
  if (criteria.KeywordView()) return KeywordRows(tables, criteria.Scope, entry.AsKeyword());
  return ElementRows(tables, criteria, tables.MemTable[entry.AsElement()]);
}

std::vector<GridRow> CommentRows(const RunTables& tables, const Scope& scope) {
  const LineRange lines = scope.Lines(tables);
  std::vector<GridRow> rows;
  for (LineIndex line = lines.Begin; line < lines.End; ++line) {
    if (TrimLeft(tables.SourceText(line)).starts_with('\'')) rows.push_back({.Line = line});
  }
  return rows;
}

std::string ReferenceCell(const RunTables& tables, const GridOptions& options, const GridRow& row,
                          int column) {
  switch (column) {
    case ModuleColumn: return tables.ClassNames[tables.ModuleOf(row.Line)];
    case RoutineColumn: return RoutineText(tables, options, row.Line);
    default: return LineText(tables, options, row);
  }
}

}  // namespace quilmar

/*
 * Searches listed lines for a typed text or an element, and copies out the whole listing or one
 * control's designer text. The functions share no state: each reads the rows or tables it is given
 * and returns copies or a line number.
 */
#include "browser/source_lines.h"

#include <algorithm>

#include "browser/list_search.h"
#include "platform/text.h"

namespace quilmar {

std::optional<int> FindLineBelow(const TextRows& lines, int current, std::string_view text) {
  const Wildcard pattern = SearchPattern(text);
  std::string room;
  for (int line = current == 0 ? 0 : current + 1; line < lines.ListCount(); ++line) {
    if (pattern.Matches(lines.Line(line, room))) return line;
  }
  return std::nullopt;
}

std::vector<ListEntry> LinesMentioning(const RunTables& tables, ElementId element) {
  std::vector<ListEntry> entries;
  std::string room;
  for (const Occurrence& occurrence : tables.MemTable[element].Occurrences) {
    const std::string_view text = Trim(tables.Listing.Line(occurrence.Line, room));
    const auto place = std::ranges::lower_bound(entries, text, LessNoCase, &ListEntry::Text);
    // Only an entry already held can make a line superfluous: after `x = y + 1`, a line `x = y` is
    // dropped, but in the opposite order both stay.
    if (place != entries.end() && StartsWithNoCase(place->Text, text)) continue;
    entries.insert(place, {std::string(text), occurrence.Line});
  }
  return entries;
}

std::vector<std::string> LineTexts(const RunTables& tables) {
  std::vector<std::string> texts;
  texts.reserve(tables.LineCount());
  for (LineIndex line = 0; line < tables.LineCount(); ++line) {
    texts.emplace_back(tables.SourceText(line));
  }
  return texts;
}

std::vector<std::string> ControlLines(const RunTables& tables, ModuleIndex module,
                                      std::string_view prefix) {
  if (module < 0 || module >= tables.ModuleCount()) return {};
  const std::vector<std::string>& controls = tables.FormControls[module];
  const auto control = std::ranges::find_if(
      controls, [&](const std::string& entry) { return entry.starts_with(prefix); });
  if (control == controls.end()) return {};
  std::vector<std::string> lines;
  for (std::string_view rest = *control; !rest.empty();) lines.emplace_back(Trim(TakeLine(rest)));
  // Only the last line is tested, so the `End` of anything nested inside the control stays.
  if (!lines.empty() && lines.back() == "End") lines.pop_back();
  return lines;
}

}  // namespace quilmar

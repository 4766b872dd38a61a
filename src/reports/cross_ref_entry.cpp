#include "reports/cross_ref_entry.h"

#include <utility>

#include "browser/occurrences.h"
#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// Builds a references text from left to right.
class ReferenceText {
 public:
  /// Either all references of a text have a group, or none has.
  void Add(std::optional<std::string_view> group, int number) {
    if (group != group_) {
      text_.append(text_.empty() ? "(" : "),(").append(group.value_or("")).append(":");
      group_ = group;
    } else if (!text_.empty()) {
      text_ += ',';
    }
    text_ += std::to_string(number);
    firstTag_ = {};
  }

  /// Tags the last reference, unless its first tag says the same.
  void Tag(std::string_view context) {
    if (context.empty() || context == firstTag_) return;
    text_.append("[").append(context).append("]");
    if (firstTag_.empty()) firstTag_ = context;
  }

  std::string Finish() && { return std::move(group_ ? text_ += ')' : text_); }

 private:
  std::string text_;
  std::optional<std::string_view> group_;
  std::string_view firstTag_;
};

bool UsesRoutineOffsets(const RunTables& tables, const BrowserSnapshot& browser) {
  const Scope& scope = browser.Criteria.Scope;
  if (tables.FileCount() == 1) return browser.Options.Compress;
  return scope.SelModule && (scope.RoutineOnly() || browser.Options.Compress);
}

}  // namespace

CrossRefEntries::CrossRefEntries(const RunTables& tables, const BrowserSnapshot& browser,
                                 Contexts contexts)
    : tables_(tables),
      criteria_(browser.Criteria),
      oneFile_(criteria_.Scope.SelModule || tables.FileCount() == 1),
      routineOffsets_(UsesRoutineOffsets(tables, browser)) {
  for (const Path& path : tables.FilePaths) {
    fileNames_.push_back(ToUpper(Utf8ToAnsi(FileNameOf(path))));
  }
  if (contexts == Contexts::Suppressed || tables.Options.OpLevel == Level::Minimum) return;
  for (int row = 0; row < tables.TranslateTable.RowCount(); ++row) {
    contexts_.Add(ProperCase(TrimRight(tables.TranslateTable[static_cast<KeywordRow>(row)].Text)));
  }
}

CrossRefEntry CrossRefEntries::FormatCrossRefEntry(const ListEntry& item) const {
  return criteria_.KeywordView() ? KeywordEntry(item) : ElementEntry(item.AsElement());
}

CrossRefEntry CrossRefEntries::ElementEntry(ElementId id) const {
  const ElementRecord& element = tables_.MemTable[id];
  ReferenceText text;
  int count = 0;
  std::optional<LineIndex> lastListed;
  for (const Occurrence& occurrence : OccurrencesIn(element, criteria_.Scope.Lines(tables_))) {
    if (!PassesView(criteria_.View, element, occurrence) || !InCategory(id, occurrence)) continue;
    const std::string_view context = ContextText(occurrence);
    if (criteria_.ValueView() && !AssignsValue(context)) {
      // The count is still that of the uses, listed or not.
      ++count;
      continue;
    }
    const LineIndex line = occurrence.Line;
    if (line != lastListed) {
      text.Add(criteria_.Scope.RoutineOnly() ? std::nullopt : GroupName(line),
               routineOffsets_ ? tables_.RoutineOffset(line) : tables_.ModuleOffset(line));
      lastListed = line;
      ++count;
    }
    text.Tag(context);
  }
  return {std::string(Trim(element.Name)), count, std::move(text).Finish()};
}

CrossRefEntry CrossRefEntries::KeywordEntry(const ListEntry& item) const {
  const Scope& scope = criteria_.Scope;
  const auto lines = KeywordLinesIn(tables_, item.AsKeyword(), scope.Lines(tables_));
  ReferenceText text;
  for (const LineIndex line : lines) {
    text.Add(GroupName(line),
             scope.RoutineOnly() ? tables_.RoutineOffset(line) : tables_.ModuleOffset(line));
  }
  return {std::string(TrimRight(item.Text)), static_cast<int>(lines.size()),
          std::move(text).Finish()};
}

bool CrossRefEntries::InCategory(ElementId id, const Occurrence& occurrence) const {
  const Category category = criteria_.CategoryCode;
  const Code code = occurrence.Code;
  if (category == Category::DataElements || category == Category::Literals) return true;
  if (code == CodeOf(category)) return true;
  // The list holds the members along with their types, and a member's references are its own.
  if ((category == Category::Enums && code == Code::EnumMember) ||
      (category == Category::Udts && code == Code::TypeMember)) {
    return true;
  }
  if (category == Category::Objects && tables_.ItsObject(tables_.MemTable[id].Name)) return true;
  if (category == Category::ObjectVariables &&
      (code == Code::ClassLink || code == Code::Released)) {
    return true;
  }
  if (category == Category::Constants && IsConstant(code)) return true;
  return tables_.FindDef(id, occurrence.Line) == CodeOf(category);
}

std::string_view CrossRefEntries::ContextText(const Occurrence& occurrence) const {
  if (contexts_.Count() == 0) return {};
  const std::optional<KeywordRow> row = ContextOf(tables_, occurrence);
  return row ? std::string_view(contexts_[*row]) : std::string_view();
}

/// Several files are told apart by their names, and one file's routines by theirs.
std::optional<std::string_view> CrossRefEntries::GroupName(LineIndex line) const {
  if (!oneFile_) return fileNames_[tables_.ModuleOf(line)];
  if (criteria_.Scope.RoutineOnly()) return std::nullopt;
  const std::string_view routine = tables_.RoutineNames[tables_.RoutineOf(line)];
  return routine == DeclarationsEntry ? "Declarations" : routine;
}

}  // namespace quilmar

#include "browser/screening.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "browser/occurrences.h"
#include "platform/text.h"

namespace quilmar {
namespace {

ListEntry EntryFor(const RunTables& tables, ElementId id) {
  return {std::string(tables.MemTable[id].Name), static_cast<int>(id)};
}

bool HasUnreferencedDefinition(const ElementRecord& element) {
  return !std::ranges::all_of(element.Definitions, &Definition::Referenced);
}

/// Decides, name by name, what the categories that list elements hold.
class ElementScreen {
 public:
  ElementScreen(const RunTables& tables, const Criteria& criteria)
      : tables_(tables), criteria_(criteria) {}

  /// The element's text in the list of `lines`; nothing when it is not listed.
  std::optional<std::string> TextOf(ElementId id, LineRange lines) const {
    if (!MayList(tables_.MemTable[id])) return std::nullopt;
    return TextIn(id, lines);
  }

  /// What decides about an element whatever the lines; false when no list holds it.
  bool MayList(const ElementRecord& element) const {
    switch (criteria_.CategoryCode) {
      case Category::Literals: return element.IsLiteral();
      case Category::ObjectVariables:
        return !criteria_.DuplicatesView || element.Definitions.size() >= 2;
      case Category::UndefinedVariables: return true;
      default:
        return !element.IsLiteral() &&
               (!criteria_.UnrefView() || HasUnreferencedDefinition(element));
    }
  }

  /// `TextOf` for an element that `MayList`.
  std::optional<std::string> TextIn(ElementId id, LineRange lines) const {
    const ElementRecord& element = tables_.MemTable[id];
    switch (criteria_.CategoryCode) {
      case Category::Literals: return LiteralText(element, lines);
      case Category::ObjectVariables: return ObjectVariableText(element, lines);
      case Category::UndefinedVariables: return NameIf(IsUndefined(id), element);
      default: return NameIf(IsListed(element, lines), element);
    }
  }

 private:
  static std::optional<std::string> NameIf(bool listed, const ElementRecord& element) {
    if (!listed) return std::nullopt;
    return std::string(element.Name);
  }

  /// The name; in the Duplicates view after its count, which has to be two or more.
  std::optional<std::string> CountedName(std::ptrdiff_t count, const ElementRecord& element) const {
    if (!criteria_.DuplicatesView) return NameIf(count > 0, element);
    if (count < 2) return std::nullopt;
    return ZeroPadded(count) + " " + std::string(element.Name);
  }

  std::optional<std::string> LiteralText(const ElementRecord& element, LineRange lines) const {
    if (OccurrencesIn(element, lines).empty()) return std::nullopt;
    return CountedName(std::ssize(element.Occurrences), element);
  }

  std::optional<std::string> ObjectVariableText(const ElementRecord& element,
                                                LineRange lines) const {
    const auto qualifies = [&](const Occurrence& occurrence) {
      return occurrence.Code == Code::ObjectVariable && Counts(element, occurrence);
    };
    return CountedName(std::ranges::count_if(OccurrencesIn(element, lines), qualifies), element);
  }

  bool IsUndefined(ElementId id) const {
    const ElementRecord& element = tables_.MemTable[id];
    const auto denotesNothing = [&](const Occurrence& occurrence) {
      return occurrence.Code != Code::TypeMember &&
             tables_.FindDef(id, occurrence.Line) == Code::Undefined;
    };
    return !tables_.ItsObject(element.Name) &&
           std::ranges::any_of(element.Occurrences, denotesNothing);
  }

  bool IsListed(const ElementRecord& element, LineRange lines) const {
    if (criteria_.CategoryCode == Category::Objects) {
      return tables_.IsClassName(element.Name) || tables_.ItsObject(element.Name);
    }
    if (ListsEveryName()) return true;

    int wanted = criteria_.DuplicatesView ? 2 : 1;
    for (const Occurrence& occurrence : OccurrencesIn(element, lines)) {
      if (!Counts(element, occurrence)) continue;
      if (criteria_.DuplicatesView && occurrence.Code == Code::Parameter) continue;
      if (--wanted == 0) return true;
    }
    return false;
  }

  bool ListsEveryName() const {
    return criteria_.CategoryCode == Category::DataElements && !criteria_.Scope.SelModule &&
           !criteria_.UnrefView() && !criteria_.DuplicatesView;
  }

  /// A small letter, which marks a member or a private constant, goes with its capital.
  bool IsOfCategory(Code code) const {
    if (criteria_.CategoryCode == Category::DataElements) return code != Code::Removed;
    return ToUpper(Letter(code)) == Letter(criteria_.CategoryCode);
  }

  /// Whether the occurrence counts for the category in the view. Controls and enumerations are
  /// never called dead.
  bool Counts(const ElementRecord& element, const Occurrence& occurrence) const {
    const bool anyCode = criteria_.UnrefView() && criteria_.CategoryCode == Category::Parameters;
    if (!anyCode && !IsOfCategory(occurrence.Code)) return false;
    if (!PassesView(criteria_.View, element, occurrence)) return false;
    if (const std::optional<bool> parameter = CountsAsParameter(criteria_, element, occurrence)) {
      return *parameter;
    }
    return !criteria_.UnrefView() ||
           (occurrence.Code != Code::Control && occurrence.Code != Code::Enum);
  }

  const RunTables& tables_;
  const Criteria& criteria_;
};

std::vector<ListEntry> Keywords(const RunTables& tables, const Scope& scope) {
  const LineRange lines = scope.Lines(tables);
  std::vector<ListEntry> entries;
  for (int index = 0; index < tables.KeyUsage.Count(); ++index) {
    const auto row = static_cast<KeywordRow>(index);
    if (KeywordLinesIn(tables, row, lines).empty()) continue;
    entries.push_back({tables.TranslateTable[row].Text, index});
  }
  return entries;
}

/// One new name from each qualified reference whose member was never found.
std::vector<ListEntry> UnresolvedNames(const RunTables& tables) {
  std::vector<ListEntry> entries;
  std::unordered_set<std::string> listed;
  for (const ClassRefRecord& record : tables.ClassRefs) {
    if (record.Done) continue;
    for (const OccurrenceRef& entry : record.Entries) {
      if (!listed.insert(ToUpper(tables.MemTable[entry.Element].Name)).second) continue;
      entries.push_back(EntryFor(tables, entry.Element));
      break;
    }
  }
  return entries;
}

/// For each type that was never defined, the first unused name that was declared with it.
std::vector<ListEntry> UndefinedObjects(const RunTables& tables) {
  const auto unused = [&](const DefinitionRef& entry) {
    return HasUnreferencedDefinition(tables.MemTable[entry.Element]);
  };
  std::vector<ListEntry> entries;
  for (const OrphanRecord& orphan : tables.Orphans) {
    const auto found = std::ranges::find_if(orphan.Entries, unused);
    if (found != orphan.Entries.end()) entries.push_back(EntryFor(tables, found->Element));
  }
  return entries;
}

/// Whether a file's list can hold only elements that occur in the file.
bool ListsOnlyWhatOccursInTheScope(Category category) {
  switch (category) {
    case Category::CommentLines:
    case Category::KeyWords:
    case Category::Unresolved:
    case Category::UndefinedObjects:
    case Category::UndefinedVariables:
    case Category::Objects: return false;
    default: return true;
  }
}

std::vector<ListEntry> Sorted(std::vector<ListEntry> entries) {
  SortEntries(entries);
  return entries;
}

}  // namespace

void SortEntries(std::vector<ListEntry>& entries) {
  std::ranges::stable_sort(entries, LessNoCase, &ListEntry::Text);
}

std::vector<ListEntry> Screening::ScreenEntries(const Criteria& criteria) const {
  switch (criteria.CategoryCode) {
    case Category::CommentLines: return {};
    case Category::KeyWords: return Sorted(Keywords(tables_, criteria.Scope));
    case Category::Unresolved: return Sorted(UnresolvedNames(tables_));
    case Category::UndefinedObjects: return Sorted(UndefinedObjects(tables_));
    default: break;
  }
  const ElementScreen screen(tables_, criteria);
  const LineRange lines = criteria.Scope.Lines(tables_);
  std::vector<ListEntry> entries;
  for (const ElementId id : tables_.FoldedIndex) {
    if (auto text = screen.TextOf(id, lines)) {
      entries.push_back({std::move(*text), static_cast<int>(id)});
    }
  }
  // A count in front of the names changes their order.
  if (criteria.DuplicatesView) SortEntries(entries);
  return entries;
}

std::vector<std::vector<ListEntry>> Screening::ScreenEntriesByModule(Criteria criteria) const {
  std::vector<std::vector<ListEntry>> byModule(tables_.ModuleCount());
  // As for any one file: without a file, some lists hold every name.
  criteria.Scope = {.SelModule = 0};
  const ElementScreen screen(tables_, criteria);
  if (ListsOnlyWhatOccursInTheScope(criteria.CategoryCode)) {
    // An element that occurs in many files is looked at as a whole only once.
    std::vector<ElementId> listable;
    std::ranges::copy_if(tables_.FoldedIndex, std::back_inserter(listable),
                         [&](ElementId id) { return screen.MayList(tables_.MemTable[id]); });
    const std::vector<std::vector<ElementId>> elements = ElementsByModule(tables_, listable);
    for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
      const LineRange lines = tables_.ModuleLines(module);
      for (const ElementId id : elements[module]) {
        if (auto text = screen.TextIn(id, lines)) {
          byModule[module].push_back({std::move(*text), static_cast<int>(id)});
        }
      }
    }
    if (criteria.DuplicatesView) std::ranges::for_each(byModule, SortEntries);
    return byModule;
  }
  for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
    criteria.Scope = {.SelModule = module};
    byModule[module] = ScreenEntries(criteria);
  }
  return byModule;
}

}  // namespace quilmar

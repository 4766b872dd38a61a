#include "engine/resolution.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ordered_work.h"
#include "engine/member_resolver.h"
#include "engine/orphans.h"
#include "engine/scope_rules.h"

namespace quilmar {
namespace {

/// Inside a function its own name is its result, or a call that nobody else may ever start.
bool IsSelfReference(const Denoted& denoted, const Place& place, const RunTables& tables) {
  const Definition& definition = tables[denoted.First];
  return definition.Code == Code::Routine && definition.Entity != Entity::Sub &&
         place.Routine.Contains(definition.Line);
}

/// What a name denotes in one routine, for each role and for being indexed or not. Most names are
/// used several times in a routine, and the lookups do not change while the references are read.
class RoutineLookups {
 public:
  RoutineLookups(const ScopeRules& scope, const NameRecord& name) : scope_(scope), name_(name) {}

  /// Forgets what was found in the routine before.
  void Enter(const Place& place) {
    place_ = place;
    known_.fill(std::nullopt);
  }

  const std::optional<Denoted>& Find(const Occurrence& occurrence) {
    std::optional<std::optional<Denoted>>& known =
        known_[static_cast<std::size_t>(occurrence.Role) * 2 + (occurrence.Indexed ? 1 : 0)];
    if (!known) {
      std::optional<Denoted> denoted = scope_.FindDef(name_, place_, occurrence.Role);
      if (denoted) denoted = scope_.AllowForIndex(*denoted, occurrence);
      known = std::move(denoted);
    }
    return *known;
  }

 private:
  static constexpr std::size_t Roles = static_cast<std::size_t>(Role::Defines) + 1;

  const ScopeRules& scope_;
  const NameRecord& name_;
  Place place_;
  std::array<std::optional<std::optional<Denoted>>, Roles * 2> known_;
};

/// Looks up every unqualified reference to one element, gives it its code and marks what it
/// denotes. It reads no other element's occurrences and no definition's mark, and writes only the
/// element's own occurrences and, side by side with the lookups of other elements, the marks; so
/// the elements can be looked up side by side.
void Redefine(ElementId id, RunTables& tables) {
  ElementRecord& element = tables.MemTable[id];
  const ScopeRules scope(tables);
  const NameRecord& name = tables.Names[element.Identity];
  const Context setToNothing = Context::Keyword(tables.TranslateTable.Row(BuiltIn::SetToNothing));
  const Context defineObject = Context::Keyword(tables.TranslateTable.Row(BuiltIn::DefineObject));

  Place place;
  RoutineLookups lookups(scope, name);
  for (Occurrence& occurrence : element.Occurrences) {
    if (occurrence.Code != Code::Plain) continue;
    if (!place.Routine.Contains(occurrence.Line)) {
      place = scope.PlaceOf(occurrence.Line);
      lookups.Enter(place);
    }

    if (const std::optional<Denoted>& denoted = lookups.Find(occurrence)) {
      const bool released =
          occurrence.Usage == setToNothing && tables[denoted->First].Code == Code::ClassLink;
      occurrence.Code = released ? Code::Released : denoted->ReferenceCode(tables);
      if (!IsSelfReference(*denoted, place, tables)) denoted->MarkReferenced(tables);
    } else if (occurrence.Role == Role::TypeName && !name.Modules.empty()) {
      // It names a class after As or New, with nothing of that name in scope.
      occurrence.Code = Code::Object;
      occurrence.Usage = defineObject;
    } else {
      occurrence.Code = Code::Undefined;
    }
  }
}

void RestoreValues(RunTables& tables, const PassNotes& notes) {
  for (const StoredValue& stored : notes.StoredValues)
    tables[stored.Occurrence].Usage = stored.Usage;
}

/// Has the workers look up the elements in groups.
void RedefineAll(RunTables& tables, int workers) {
  constexpr int ElementsPerGroup = 512;
  const int elements = tables.MemTable.Count();
  const int groups = (elements + ElementsPerGroup - 1) / ElementsPerGroup;
  OrderedWork work(groups, workers, [&](int group, const std::atomic<bool>& /*stopped*/) {
    const int end = std::min(elements, (group + 1) * ElementsPerGroup);
    for (int number = group * ElementsPerGroup; number < end; ++number) {
      Redefine(static_cast<ElementId>(number), tables);
    }
  });
  for (int group = 0; group < groups; ++group) work.Await(group);
}

}  // namespace

StopRequest ResolveReferences(RunTables& tables, const PassNotes& notes, int workers,
                              const StopCheck& poll) {
  // Types come first: they change the codes that the references take over.
  CheckOrphans(tables, notes.Declarations);
  MemberResolver members(tables, notes, workers);
  members.FollowAllocations();
  RedefineAll(tables, workers);
  const StopRequest stop = members.FixMethods(poll);
  members.ResolveRefs();
  RestoreValues(tables, notes);
  return stop;
}

}  // namespace quilmar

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

/// What the lookups of a group of elements settle, for the run's thread to enter into the tables.
struct Lookups {
  struct Settled {
    OccurrenceRef Occurrence;
    quilmar::Code Code = Code::Plain;
    /// It names a class after As or New, with nothing of that name in scope.
    bool NamesObject = false;
  };

  std::vector<Settled> Occurrences;
  /// What the references refer to.
  std::vector<Denoted> Used;
};

/// Looks up every unqualified reference to one element. It only reads the tables, so that the
/// elements can be looked up side by side.
void Redefine(ElementId id, const RunTables& tables, Lookups& lookedUp) {
  const ElementRecord& element = tables.MemTable[id];
  const ScopeRules scope(tables);
  const NameRecord& name = tables.Names[element.Identity];
  const Context setToNothing = Context::Keyword(tables.TranslateTable.Row(BuiltIn::SetToNothing));

  Place place;
  RoutineLookups lookups(scope, name);
  for (int index = 0; index < std::ssize(element.Occurrences); ++index) {
    const Occurrence& occurrence = element.Occurrences[index];
    if (occurrence.Code != Code::Plain) continue;
    if (!place.Routine.Contains(occurrence.Line)) {
      place = scope.PlaceOf(occurrence.Line);
      lookups.Enter(place);
    }

    Lookups::Settled& settled = lookedUp.Occurrences.emplace_back();
    settled.Occurrence = {id, index};
    if (const std::optional<Denoted>& denoted = lookups.Find(occurrence)) {
      const bool released =
          occurrence.Usage == setToNothing && tables[denoted->First].Code == Code::ClassLink;
      settled.Code = released ? Code::Released : denoted->ReferenceCode(tables);
      if (!IsSelfReference(*denoted, place, tables)) lookedUp.Used.push_back(*denoted);
    } else if (occurrence.Role == Role::TypeName && !name.Modules.empty()) {
      settled.Code = Code::Object;
      settled.NamesObject = true;
    } else {
      settled.Code = Code::Undefined;
    }
  }
}

void RestoreValues(RunTables& tables, const PassNotes& notes) {
  for (const StoredValue& stored : notes.StoredValues)
    tables[stored.Occurrence].Usage = stored.Usage;
}

/// Has the workers look up the elements in groups, and enters what they found in element order.
/// A group's lookups read only the occurrences of its own elements, and no definition's mark.
void RedefineAll(RunTables& tables, int workers) {
  constexpr int ElementsPerGroup = 512;
  const int elements = tables.MemTable.Count();
  const int groups = (elements + ElementsPerGroup - 1) / ElementsPerGroup;
  std::vector<Lookups> lookups(groups);
  // The groups that wait to be entered are few, so that their lookups take little memory.
  OrderedWork work(
      groups, workers,
      [&](int group, const std::atomic<bool>& /*stopped*/) {
        const int end = std::min(elements, (group + 1) * ElementsPerGroup);
        for (int number = group * ElementsPerGroup; number < end; ++number) {
          Redefine(static_cast<ElementId>(number), tables, lookups[group]);
        }
      },
      2 * workers);
  const Context defineObject = Context::Keyword(tables.TranslateTable.Row(BuiltIn::DefineObject));
  for (int group = 0; group < groups; ++group) {
    work.Await(group);
    for (const Lookups::Settled& settled : lookups[group].Occurrences) {
      Occurrence& occurrence = tables[settled.Occurrence];
      occurrence.Code = settled.Code;
      if (settled.NamesObject) occurrence.Usage = defineObject;
    }
    for (const Denoted& denoted : lookups[group].Used) denoted.MarkReferenced(tables);
    lookups[group] = {};  // Assigning gives the room back.
  }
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

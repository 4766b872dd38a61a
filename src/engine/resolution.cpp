#include "engine/resolution.h"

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

/// Looks up every unqualified reference to one element.
void Redefine(ElementRecord& element, RunTables& tables) {
  const ScopeRules scope(tables);
  const NameRecord& name = tables.Names[element.Identity];
  const Context setToNothing = Context::Keyword(tables.TranslateTable.Row(BuiltIn::SetToNothing));
  const Context defineObject = Context::Keyword(tables.TranslateTable.Row(BuiltIn::DefineObject));

  Place place;
  for (Occurrence& occurrence : element.Occurrences) {
    if (occurrence.Code != Code::Plain) continue;
    if (!place.Routine.Contains(occurrence.Line)) place = scope.PlaceOf(occurrence.Line);

    if (std::optional<Denoted> denoted = scope.FindDef(name, place, occurrence.Role)) {
      denoted = scope.AllowForIndex(*denoted, occurrence);
      const bool released =
          occurrence.Usage == setToNothing && tables[denoted->First].Code == Code::ClassLink;
      occurrence.Code = released ? Code::Released : denoted->ReferenceCode(tables);
      if (!IsSelfReference(*denoted, place, tables)) denoted->MarkReferenced(tables);
    } else if (occurrence.Role == Role::TypeName && !name.Modules.empty()) {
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

}  // namespace

void ResolveReferences(RunTables& tables, const PassNotes& notes) {
  // Types come first: they change the codes that the references take over.
  CheckOrphans(tables, notes.Declarations);
  MemberResolver members(tables, notes);
  members.FollowAllocations();
  for (ElementRecord& element : tables.MemTable) Redefine(element, tables);
  members.FixMethods();
  members.ResolveRefs();
  RestoreValues(tables, notes);
}

}  // namespace quilmar

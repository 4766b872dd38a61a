#include "engine/member_resolver.h"

#include <algorithm>

#include "platform/text.h"

namespace quilmar {
namespace {

void AddAll(std::vector<ModuleIndex>& to, const std::vector<ModuleIndex>& modules) {
  for (const ModuleIndex module : modules) {
    if (std::ranges::find(to, module) == to.end()) to.push_back(module);
  }
}

bool IsVariable(const Definition& definition) {
  return definition.Entity == Entity::Data || definition.Entity == Entity::EventSource ||
         definition.Entity == Entity::Allocation;
}

}  // namespace

void MemberResolver::FollowAllocations() {
  for (const Allocation& allocation : notes_.Allocations) {
    Occurrence& occurrence = tables_[allocation.Variable];
    const std::optional<Denoted> target = scope_.FindDef(
        tables_.NameOf(allocation.Variable.Element), scope_.PlaceOf(occurrence.Line), Role::Set);
    if (target && !IsVariable(tables_[target->First])) {
      occurrence.Role = Role::Set;  // It calls a Property Set, and defines nothing after all.
      continue;
    }
    occurrence.Code = Code::ObjectVariable;
    if (!target) continue;
    target->MarkReferenced(tables_);

    Definition& variable = tables_[target->First];
    if (variable.TypeName && !tables_.Names[*variable.TypeName].Modules.empty()) continue;
    const std::vector<ModuleIndex>& classes = tables_.Names[allocation.Type].Modules;
    AddAll(allocated_[&variable], classes);
    if (allocation.AtStartUp)
      variable.Code = classes.empty() ? Code::ObjectVariable : Code::ClassLink;
  }
}

void MemberResolver::FixMethods() {
  denoted_.reserve(notes_.Members.size());
  Owners owners;
  for (const MemberUse& use : notes_.Members) {
    owners.Type.reset();
    owners.Modules.clear();
    FindOwners(use, owners);
    if (use.Indexed) AddOwnersOfItems(owners);
    denoted_.push_back(Link(use.Member, owners));
  }
}

void MemberResolver::FindOwners(const MemberUse& use, Owners& owners) const {
  if (use.QualifierUse) {
    if (const auto& qualifier = denoted_[*use.QualifierUse]) AddOwnersOf(*qualifier, owners);
    return;
  }
  const LineIndex line = tables_.MemTable[use.Member.Element].Occurrences[use.Member.Index].Line;
  const NameRecord& name = tables_.NameOf(use.Qualifier);
  if (const auto head = scope_.FindDef(name, scope_.PlaceOf(line), Role::Read)) {
    AddOwnersOf(head->First, owners);
  } else if (EqualsNoCase(tables_.MemTable[use.Qualifier].Name, "Me")) {
    owners.Modules.push_back(tables_.ModuleOf(line));
  }
  // A module keeps its name beside a definition that has no members to offer.
  if (owners.Modules.empty()) AddAll(owners.Modules, name.Modules);
}

void MemberResolver::AddOwnersOf(DefinitionRef qualifier, Owners& owners) const {
  const Definition& definition = tables_[qualifier];
  if (definition.Entity == Entity::Type) {
    owners.Type = qualifier;
    return;
  }
  if (definition.TypeName) {
    const NameRecord& type = tables_.Names[*definition.TypeName];
    if (const auto own = scope_.FindDef(type, scope_.PlaceOf(definition.Line), Role::TypeName)) {
      owners.Type = own->First;
      return;
    }
    AddAll(owners.Modules, type.Modules);
  }
  if (const auto classes = allocated_.find(&definition); classes != allocated_.end()) {
    AddAll(owners.Modules, classes->second);
  }
}

void MemberResolver::AddOwnersOfItems(Owners& owners) const {
  // orders(1).Total may be a member of an array's element, or of what a default member gives.
  for (std::size_t at = 0, count = owners.Modules.size(); at < count; ++at) {
    const ModuleIndex module = owners.Modules[at];
    const std::optional<NameId> item = notes_.Modules[module].DefaultMember;
    if (!item) continue;
    if (const auto found = scope_.FindInModule(tables_.Names[*item], module, Role::Read)) {
      AddOwnersOf(found->First, owners);
    }
  }
}

std::optional<DefinitionRef> MemberResolver::Link(OccurrenceRef member, const Owners& owners) {
  Occurrence& occurrence = tables_[member];
  const NameRecord& name = tables_.NameOf(member.Element);
  if (const auto field = owners.Type ? scope_.FindInType(name, *owners.Type) : std::nullopt) {
    occurrence.Code = field->ReferenceCode(tables_);
    field->MarkReferenced(tables_);
    return field->First;
  }

  std::optional<DefinitionRef> denoted;
  for (const ModuleIndex module : owners.Modules) {
    occurrence.Code = Code::ClassLink;
    occurrence.Usage = Context::Link(AddClassref(module, member));
    if (const auto found = scope_.FindInModule(name, module, occurrence.Role))
      denoted = found->First;
  }
  return denoted;
}

ClassRefId MemberResolver::AddClassref(ModuleIndex module, OccurrenceRef member) {
  const auto key =
      static_cast<std::uint64_t>(module) << 32 | static_cast<std::uint32_t>(member.Element);
  const auto [entry, isNew] = classRefIndex_.try_emplace(key);
  if (isNew) {
    const std::string text =
        tables_.ClassNames[module] + "." + tables_.MemTable[member.Element].Name;
    entry->second = tables_.ClassRefs.Add({.Text = text, .Module = module});
  }
  tables_.ClassRefs[entry->second].Entries.push_back(member);
  return entry->second;
}

void MemberResolver::ResolveRefs() {
  for (ClassRefRecord& record : tables_.ClassRefs) {
    record.Done = true;
    for (const OccurrenceRef entry : record.Entries) {
      Occurrence& occurrence = tables_[entry];
      const std::optional<Denoted> member =
          scope_.FindInModule(tables_.NameOf(entry.Element), record.Module, occurrence.Role);
      if (!member) {
        record.Done = false;
        continue;
      }
      occurrence.Code = member->ReferenceCode(tables_);
      scope_.AllowForIndex(*member, occurrence).MarkReferenced(tables_);
    }
  }
}

}  // namespace quilmar

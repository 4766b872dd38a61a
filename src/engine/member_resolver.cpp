#include "engine/member_resolver.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace quilmar {
namespace {

void AddAll(std::vector<ModuleIndex>& to, const std::vector<ModuleIndex>& modules) {
  for (const ModuleIndex module : modules) {
    if (std::ranges::find(to, module) == to.end()) to.push_back(module);
  }
}

/// What the language gives here is some control or form, never of a declared type.
constexpr std::array UnknownObjects = {
    "Controls", "ContainedControls", "SelectedControls", "Parent",
    "Extender", "ActiveControl",     "ActiveForm",       "Forms",
    "Object"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<const char*, N>& names) {
  return std::ranges::any_of(names, [&](const char* each) { return EqualsNoCase(name, each); });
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
  const ObjectTypes types(tables_);
  const std::vector<ModuleIndex> objectModules = ObjectModules(notes_);
  denoted_.reserve(notes_.Members.size());
  late_.reserve(notes_.Members.size());
  Owners owners;
  for (const MemberUse& use : notes_.Members) {
    owners = {};
    FindOwners(use, types, owners);
    if (use.Indexed) AddOwnersOfItems(owners);
    const bool late = owners.Unknown && !owners.Type && owners.Modules.empty();
    denoted_.push_back(late ? std::nullopt : Link(use.Member, owners));
    if (late) LinkLate(use.Member, objectModules);
    late_.push_back(late);
  }
}

void MemberResolver::FindOwners(const MemberUse& use, const ObjectTypes& types,
                                Owners& owners) const {
  if (use.QualifierUse) {
    if (const auto& qualifier = denoted_[*use.QualifierUse]) {
      AddOwnersOf(*qualifier, owners);
      owners.Unknown = owners.Unknown || types.MayBeAnyObject(tables_[*qualifier], use.Indexed);
    } else {
      // What a late call gives is as unknown as the object that it was made on.
      owners.Unknown = late_[*use.QualifierUse] || IsUnknownObject(use.Qualifier) ||
                       EqualsNoCase(tables_.MemTable[use.Qualifier].Name, "Item");
    }
    return;
  }
  const LineIndex line = tables_.MemTable[use.Member.Element].Occurrences[use.Member.Index].Line;
  const NameRecord& name = tables_.NameOf(use.Qualifier);
  if (const auto head = scope_.FindDef(name, scope_.PlaceOf(line), Role::Read)) {
    AddOwnersOf(head->First, owners);
    owners.Unknown = types.MayBeAnyObject(tables_[head->First], use.Indexed);
  } else if (EqualsNoCase(tables_.MemTable[use.Qualifier].Name, "Me")) {
    owners.Modules.push_back(tables_.ModuleOf(line));
  } else {
    // A name that nothing declares is a Variant, unless the language or a library defines it.
    owners.Unknown = IsUnknownObject(use.Qualifier) || (!name.IsObject && name.Modules.empty());
  }
  // A module keeps its name beside a definition that has no members to offer.
  if (owners.Modules.empty()) AddAll(owners.Modules, name.Modules);
}

bool MemberResolver::IsUnknownObject(ElementId name) const {
  return IsOneOf(tables_.MemTable[name].Name, UnknownObjects);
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

void MemberResolver::LinkLate(OccurrenceRef member, std::span<const ModuleIndex> objectModules) {
  Occurrence& occurrence = tables_[member];
  const NameRecord& name = tables_.NameOf(member.Element);
  for (const DefinitionRef reached : scope_.FindPublicInModules(name, objectModules, occurrence)) {
    if (occurrence.Code == Code::Member) occurrence.Code = tables_[reached].Code;
    tables_[reached].Referenced = true;
  }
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

#include "engine/member_resolver.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace quilmar {
namespace {

using namespace std::string_view_literals;

void AddAll(std::vector<ModuleIndex>& to, const std::vector<ModuleIndex>& modules) {
  for (const ModuleIndex module : modules) {
    if (std::ranges::find(to, module) == to.end()) to.push_back(module);
  }
}

/// What the language gives here is some control or form, never of a declared type.
constexpr std::array UnknownObjects = {
    "Controls"sv, "ContainedControls"sv, "SelectedControls"sv, "Parent"sv,
    "Extender"sv, "ActiveControl"sv,     "ActiveForm"sv,       "Forms"sv,
    "Object"sv};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::ranges::any_of(names,
                             [&](std::string_view each) { return EqualsNoCase(name, each); });
}

/// Controls.Add and Controls.Remove are the form's Controls collection's own.
bool IsControlsMethod(std::string_view qualifier, std::string_view member, bool indexed) {
  return !indexed && EqualsNoCase(qualifier, "Controls") &&
         (EqualsNoCase(member, "Add") || EqualsNoCase(member, "Remove"));
}

bool IsVariable(const Definition& definition) {
  return definition.Entity == Entity::Data || definition.Entity == Entity::EventSource ||
         definition.Entity == Entity::Allocation;
}

}  // namespace

void MemberResolver::FollowAllocations() {
  for (const Allocation& allocation : notes_.Allocations) {
    Occurrence& occurrence = tables_[allocation.Variable];
    const std::optional<Denoted> target =
        scope_.FindDef(tables_.NameOf(allocation.Variable.Element),
                       scope_.PlaceOf(occurrence.Line, lastPlace_), Role::Set);
    if (target && !IsVariable(tables_[target->First])) {
      occurrence.Role = Role::Set;  // It calls a Property Set, and defines nothing after all.
      continue;
    }
    occurrence.Code = Code::ObjectVariable;
    if (!target) continue;
    target->MarkReferenced(tables_);

    Definition& variable = tables_[target->First];
    if (variable.TypeName && !tables_.Names[*variable.TypeName].Modules.empty()) continue;
    if (allocation.AtStartUp) {
      const bool ofProject = !tables_.Names[allocation.Type].Modules.empty();
      variable.Code = ofProject ? Code::ClassLink : Code::ObjectVariable;
    }
  }
}

StopRequest MemberResolver::FixMethods(const StopCheck& poll) {
  const ObjectTypes types(tables_);
  const std::vector<ModuleIndex> objectModules = ObjectModules(notes_);
  late_.reserve(notes_.Members.size());
  links_.reserve(notes_.Members.size());
  Owners owners;
  for (const MemberUse& use : notes_.Members) {
    // Cleared field by field, so that the list keeps its room from one use to the next.
    owners.Type.reset();
    owners.Modules.clear();
    owners.Unknown = false;
    owners.GivesAnyControl = false;
    MemberLink link;
    FindOwners(use, types, owners, link);
    if (use.Indexed) AddOwnersOfItems(owners);
    link.Late = owners.Unknown && !owners.Type && owners.Modules.empty();
    if (!link.Late) link.Denoted = Link(use.Member, owners);
    link.OfOwnObject = !link.Late && !link.Denoted && !owners.Modules.empty();
    if (link.Late) {
      link.FirstCandidate = static_cast<std::uint32_t>(candidates_.size());
      AddCandidates(use.Member, objectModules);
      link.CandidateCount = static_cast<std::uint32_t>(candidates_.size()) - link.FirstCandidate;
    }
    // What Controls.Add gives is some control.
    late_.push_back(link.Late || owners.GivesAnyControl);
    links_.push_back(std::move(link));
  }
  ValueFlow flow(tables_, notes_, links_, candidates_, workers_);
  const StopRequest stop = flow.Run(poll);
  for (int use = 0; use < std::ssize(links_); ++use) {
    if (links_[use].Late) LinkLate(use, flow);
  }
  return stop;
}

void MemberResolver::FindOwners(const MemberUse& use, const ObjectTypes& types, Owners& owners,
                                MemberLink& link) const {
  const std::string_view member = tables_.MemTable[use.Member.Element].Name;
  const std::string_view qualifierName = tables_.MemTable[use.Qualifier].Name;
  if (use.QualifierUse) {
    if (const auto& qualifier = links_[*use.QualifierUse].Denoted) {
      link.QualifierDefinition = *qualifier;
      AddOwnersOf(*qualifier, owners);
      owners.Unknown = owners.Unknown || types.MayBeAnyObject(tables_[*qualifier], use.Indexed);
      if (tables_[*qualifier].Code == Code::Control && IsContainerMember(member))
        owners.Modules.clear();
    } else if (IsControlsMethod(qualifierName, member, use.Indexed)) {
      owners.GivesAnyControl = true;
    } else {
      // What a late call gives is as unknown as the object that it was made on.
      owners.Unknown = late_[*use.QualifierUse] || IsUnknownObject(use.Qualifier) ||
                       EqualsNoCase(qualifierName, "Item");
    }
    return;
  }
  const LineIndex line = tables_.MemTable[use.Member.Element].Occurrences[use.Member.Index].Line;
  const NameRecord& name = tables_.NameOf(use.Qualifier);
  const Place& place = scope_.PlaceOf(line, lastPlace_);
  // Uses in a row mostly name one qualifier in one routine.
  if (!lastHead_ || lastHead_->Qualifier != use.Qualifier ||
      lastHead_->Routine.Begin != place.Routine.Begin ||
      lastHead_->Routine.End != place.Routine.End ||
      lastHead_->Module.Begin != place.Module.Begin || lastHead_->Module.End != place.Module.End) {
    lastHead_ = {.Qualifier = use.Qualifier,
                 .Routine = place.Routine,
                 .Module = place.Module,
                 .Head = scope_.FindDef(name, place, Role::Read)};
  }
  if (const auto& head = lastHead_->Head) {
    link.QualifierDefinition = head->First;
    AddOwnersOf(head->First, owners);
    owners.Unknown = types.MayBeAnyObject(tables_[head->First], use.Indexed);
    // The container answers these for a control that a form holds.
    if (tables_[head->First].Code == Code::Control && IsContainerMember(member)) return;
  } else if (EqualsNoCase(qualifierName, "Me")) {
    owners.Modules.push_back(tables_.ModuleOf(line));
  } else if (IsControlsMethod(qualifierName, member, use.Indexed)) {
    owners.GivesAnyControl = true;
    return;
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
    // Uses that follow one another mostly have one qualifier.
    if (!lastOwner_ || lastOwner_->Qualifier.Element != qualifier.Element ||
        lastOwner_->Qualifier.Index != qualifier.Index) {
      const auto own = scope_.FindDef(type, scope_.PlaceOf(definition.Line, lastDefinitionPlace_),
                                      Role::TypeName);
      lastOwner_ = {.Qualifier = qualifier, .Type = own ? std::optional(own->First) : std::nullopt};
    }
    if (lastOwner_->Type) {
      owners.Type = lastOwner_->Type;
      return;
    }
    AddAll(owners.Modules, type.Modules);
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

void MemberResolver::AddCandidates(OccurrenceRef member,
                                   std::span<const ModuleIndex> objectModules) {
  const Occurrence& occurrence = tables_[member];
  const NameRecord& name = tables_.NameOf(member.Element);
  if (name.InModules.empty()) return;
  // A call on an unknown object asks every module, and few of them define the name.
  const bool skips = name.InModules.size() < objectModules.size();
  if (skips) {
    definingModules_.assign(static_cast<std::size_t>(tables_.ModuleCount()), false);
    for (const DefinitionRef definition : name.InModules) {
      const ModuleIndex module = tables_.ModuleOf(tables_[definition].Line);
      if (module >= 0 && module < tables_.ModuleCount())
        definingModules_[static_cast<std::size_t>(module)] = true;
    }
  }
  // A module outside the tables has no lines, so it defines nothing either.
  const auto defines = [&](ModuleIndex module) {
    return module >= 0 && module < tables_.ModuleCount() &&
           definingModules_[static_cast<std::size_t>(module)];
  };
  for (const ModuleIndex module : objectModules) {
    if (skips && !defines(module)) continue;
    for (const DefinitionRef reached : scope_.FindPublicInModule(name, module, occurrence))
      candidates_.emplace_back(module, reached);
  }
}

void MemberResolver::LinkLate(int use, const ValueFlow& flow) {
  Occurrence& occurrence = tables_[notes_.Members[use].Member];
  for (const auto& [module, reached] : links_[use].CandidatesIn(candidates_)) {
    if (!flow.Reaches(use, module)) continue;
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

#include "engine/member_resolver.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <unordered_map>

#include "core/ordered_work.h"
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

/// About this many member uses are linked together, on one worker.
constexpr int UsesPerGroup = 4096;
/// So many qualified references are settled together, on one worker.
constexpr int ClassRefsPerGroup = 256;

/// A module and an element, as one number.
std::uint64_t KeyOf(ModuleIndex module, ElementId element) {
  return static_cast<std::uint64_t>(module) << 32 | static_cast<std::uint32_t>(element);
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

std::vector<int> MemberResolver::GroupStarts() const {
  // A group may begin only where no later use has its qualifier before it.
  const auto count = static_cast<int>(notes_.Members.size());
  std::vector<bool> canBegin(count, false);
  int earliest = count;
  for (int use = count - 1; use >= 0; --use) {
    if (const std::optional<int> qualifier = notes_.Members[use].QualifierUse)
      earliest = std::min(earliest, *qualifier);
    canBegin[use] = earliest >= use;
  }
  std::vector<int> starts;
  for (int use = 0; use < count; ++use) {
    if (canBegin[use] && (starts.empty() || use - starts.back() >= UsesPerGroup))
      starts.push_back(use);
  }
  return starts;
}

StopRequest MemberResolver::FixMethods(const StopCheck& poll) {
  const ObjectTypes types(tables_);
  const std::vector<ModuleIndex> objectModules = ObjectModules(notes_);
  // Each group's lookups fill in the links of its own uses.
  links_.resize(notes_.Members.size());
  // The workers only look up; the run's thread numbers the qualified references that they found,
  // in the uses' order, and once all are looked up, the workers enter the uses' codes and marks.
  // What the run's thread enters meanwhile is read by no lookup.
  const std::vector<int> starts = GroupStarts();
  const auto groups = static_cast<int>(starts.size());
  const int groupWorkers = groups > 1 ? workers_ : 1;
  std::vector<LinkGroup> found(groups);
  {
    // A single run is looked up on this thread: no other could start it sooner.
    OrderedWork work(
        groups, groupWorkers,
        [&](int group, const std::atomic<bool>& /*stopped*/) {
          const int end =
              group + 1 < groups ? starts[group + 1] : static_cast<int>(notes_.Members.size());
          found[group].Links = std::span(links_).subspan(starts[group], end - starts[group]);
          FindLinks(starts[group], end, types, objectModules, found[group]);
        },
        2 * workers_);
    for (int group = 0; group < groups; ++group) {
      work.Await(group);
      EnterClassRefs(found[group]);
    }
  }
  // A group's uses are entered by a worker that reads what the group found from its own memory,
  // and gives the group's room back.
  OrderedWork entering(groups, groupWorkers, [&](int group, const std::atomic<bool>& /*stopped*/) {
    EnterLinks(found[group]);
    found[group] = {};
  });
  for (int group = 0; group < groups; ++group) entering.Await(group);
  auto flow = std::make_unique<ValueFlow>(tables_, notes_, links_, candidates_, workers_);
  const StopRequest stop = flow->Run(poll);
  for (int use = 0; use < std::ssize(links_); ++use) {
    if (links_[use].Late) LinkLate(use, *flow);
  }
  // Its many sets are let go while the run goes on; it reads nothing as it goes.
  LetGoAside(std::move(flow), workers_);
  return stop;
}

void MemberResolver::FindLinks(int begin, int end, const ObjectTypes& types,
                               std::span<const ModuleIndex> objectModules, LinkGroup& group) const {
  group.Begin = begin;
  Owners owners;
  Lookups lookups;
  // By module and element, the places of the group's qualified references.
  std::unordered_map<std::uint64_t, int> classRefs;
  for (int use = begin; use < end; ++use) {
    const MemberUse& member = notes_.Members[use];
    // Cleared field by field, so that the list keeps its room from one use to the next.
    owners.Type.reset();
    owners.Modules.clear();
    owners.Unknown = false;
    owners.GivesAnyControl = false;
    MemberLink& link = group.Links[use - begin];
    FindOwners(member, types, group, lookups, owners, link);
    if (member.Indexed) AddOwnersOfItems(lookups, owners);
    link.Late = owners.Unknown && !owners.Type && owners.Modules.empty();
    LinkEntry entry;
    if (!link.Late) link.Denoted = FindLink(member.Member, owners, group, entry);
    if (entry.Field) group.Fields.push_back({use - begin, *entry.Field});
    int& classRef = group.ClassRefOfUse.emplace_back(-1);
    for (std::uint32_t module = entry.FirstModule; module < entry.EndModule; ++module) {
      const ModuleIndex owner = group.Modules[module];
      const auto [place, isNew] = classRefs.try_emplace(KeyOf(owner, member.Member.Element),
                                                        static_cast<int>(group.ClassRefs.size()));
      if (isNew) {
        group.ClassRefs.push_back(
            {.Module = owner,
             .Member = member.Member.Element,
             .Text = tables_.ClassNames[owner] + "." +
                     std::string(tables_.MemTable[member.Member.Element].Name)});
      }
      group.ClassRefs[place->second].Uses.push_back(member.Member);
      classRef = place->second;
    }
    link.OfOwnObject = !link.Late && !link.Denoted && !owners.Modules.empty();
    if (link.Late) {
      link.FirstCandidate = static_cast<std::uint32_t>(group.Candidates.size());
      AddCandidates(member.Member, objectModules, lookups, group.Candidates);
      link.CandidateCount =
          static_cast<std::uint32_t>(group.Candidates.size()) - link.FirstCandidate;
    }
    // What Controls.Add gives is some control.
    group.Late.push_back(link.Late || owners.GivesAnyControl);
  }
}

void MemberResolver::EnterClassRefs(LinkGroup& group) {
  group.CandidatesBefore = static_cast<std::uint32_t>(candidates_.size());
  candidates_.insert(candidates_.end(), group.Candidates.begin(), group.Candidates.end());
  // The groups come in the uses' order, so the records and their entries do too.
  group.ClassRefIds.reserve(group.ClassRefs.size());
  // The uses' lists lie apart: those a few references on are fetched meanwhile.
  constexpr std::size_t Ahead = 4;
  for (std::size_t at = 0; at < group.ClassRefs.size(); ++at) {
    if (at + Ahead < group.ClassRefs.size())
      __builtin_prefetch(group.ClassRefs[at + Ahead].Uses.data());
    ClassRefUses& uses = group.ClassRefs[at];
    const ClassRefId id = ClassRefOf(uses);
    std::vector<OccurrenceRef>& entries = tables_.ClassRefs[id].Entries;
    entries.insert(entries.end(), uses.Uses.begin(), uses.Uses.end());
    group.ClassRefIds.push_back(id);
  }
}

void MemberResolver::EnterLinks(LinkGroup& group) const {
  auto field = group.Fields.begin();
  for (std::size_t at = 0; at < group.Links.size(); ++at) {
    Occurrence& occurrence = tables_[notes_.Members[group.Begin + static_cast<int>(at)].Member];
    if (field != group.Fields.end() && field->Use == static_cast<int>(at)) {
      occurrence.Code = field->Field.ReferenceCode(tables_);
      field->Field.MarkReferenced(tables_);
      ++field;
    }
    if (const int classRef = group.ClassRefOfUse[at]; classRef >= 0) {
      occurrence.Code = Code::ClassLink;
      occurrence.Usage = Context::Link(group.ClassRefIds[classRef]);
    }
    MemberLink& link = group.Links[at];
    if (link.Late) link.FirstCandidate += group.CandidatesBefore;
  }
}

void MemberResolver::FindOwners(const MemberUse& use, const ObjectTypes& types,
                                const LinkGroup& group, Lookups& lookups, Owners& owners,
                                MemberLink& link) const {
  const std::string_view member = tables_.MemTable[use.Member.Element].Name;
  const std::string_view qualifierName = tables_.MemTable[use.Qualifier].Name;
  if (use.QualifierUse) {
    const auto qualifierAt = static_cast<std::size_t>(*use.QualifierUse - group.Begin);
    if (const auto& qualifier = group.Links[qualifierAt].Denoted) {
      link.QualifierDefinition = *qualifier;
      AddOwnersOf(*qualifier, lookups, owners);
      owners.Unknown = owners.Unknown || types.MayBeAnyObject(tables_[*qualifier], use.Indexed);
      if (tables_[*qualifier].Code == Code::Control && IsContainerMember(member))
        owners.Modules.clear();
    } else if (IsControlsMethod(qualifierName, member, use.Indexed)) {
      owners.GivesAnyControl = true;
    } else {
      // What a late call gives is as unknown as the object that it was made on.
      owners.Unknown = group.Late[qualifierAt] || IsUnknownObject(use.Qualifier) ||
                       EqualsNoCase(qualifierName, "Item");
    }
    return;
  }
  const LineIndex line = tables_.MemTable[use.Member.Element].Occurrences[use.Member.Index].Line;
  const NameRecord& name = tables_.NameOf(use.Qualifier);
  const Place& place = scope_.PlaceOf(line, lookups.LastPlace);
  // Uses in a row mostly name one qualifier in one routine.
  std::optional<QualifierHead>& last = lookups.LastHead;
  if (!last || last->Qualifier != use.Qualifier || last->Routine.Begin != place.Routine.Begin ||
      last->Routine.End != place.Routine.End || last->Module.Begin != place.Module.Begin ||
      last->Module.End != place.Module.End) {
    last = {.Qualifier = use.Qualifier,
            .Routine = place.Routine,
            .Module = place.Module,
            .Head = scope_.FindDef(name, place, Role::Read)};
  }
  if (const auto& head = last->Head) {
    link.QualifierDefinition = head->First;
    AddOwnersOf(head->First, lookups, owners);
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

void MemberResolver::AddOwnersOf(DefinitionRef qualifier, Lookups& lookups, Owners& owners) const {
  const Definition& definition = tables_[qualifier];
  if (definition.Entity == Entity::Type) {
    owners.Type = qualifier;
    return;
  }
  if (definition.TypeName) {
    const NameRecord& type = tables_.Names[*definition.TypeName];
    // Uses that follow one another mostly have one qualifier.
    std::optional<OwnType>& last = lookups.LastOwner;
    if (!last || last->Qualifier.Element != qualifier.Element ||
        last->Qualifier.Index != qualifier.Index) {
      const auto own = scope_.FindDef(
          type, scope_.PlaceOf(definition.Line, lookups.LastDefinitionPlace), Role::TypeName);
      last = {.Qualifier = qualifier, .Type = own ? std::optional(own->First) : std::nullopt};
    }
    if (last->Type) {
      owners.Type = last->Type;
      return;
    }
    AddAll(owners.Modules, type.Modules);
  }
}

void MemberResolver::AddOwnersOfItems(Lookups& lookups, Owners& owners) const {
  // orders(1).Total may be a member of an array's element, or of what a default member gives.
  for (std::size_t at = 0, count = owners.Modules.size(); at < count; ++at) {
    const ModuleIndex module = owners.Modules[at];
    const std::optional<NameId> item = notes_.Modules[module].DefaultMember;
    if (!item) continue;
    if (const auto found = scope_.FindInModule(tables_.Names[*item], module, Role::Read)) {
      AddOwnersOf(found->First, lookups, owners);
    }
  }
}

std::optional<DefinitionRef> MemberResolver::FindLink(OccurrenceRef member, const Owners& owners,
                                                      LinkGroup& group, LinkEntry& entry) const {
  const Occurrence& occurrence = tables_[member];
  const NameRecord& name = tables_.NameOf(member.Element);
  if (const auto field = owners.Type ? scope_.FindInType(name, *owners.Type) : std::nullopt) {
    entry.Field = field;
    return field->First;
  }

  // Each module gets a qualified reference to the member.
  entry.FirstModule = static_cast<std::uint32_t>(group.Modules.size());
  std::optional<DefinitionRef> denoted;
  for (const ModuleIndex module : owners.Modules) {
    group.Modules.push_back(module);
    if (const auto found = scope_.FindInModule(name, module, occurrence.Role))
      denoted = found->First;
  }
  entry.EndModule = static_cast<std::uint32_t>(group.Modules.size());
  return denoted;
}

void MemberResolver::AddCandidates(OccurrenceRef member, std::span<const ModuleIndex> objectModules,
                                   Lookups& lookups,
                                   std::vector<MemberCandidate>& candidates) const {
  const Occurrence& occurrence = tables_[member];
  const NameRecord& name = tables_.NameOf(member.Element);
  if (name.Definitions.InModules().empty()) return;
  // A call on an unknown object asks every module, and few of them define the name.
  const bool skips = name.Definitions.InModules().size() < objectModules.size();
  std::vector<bool>& definingModules = lookups.DefiningModules;
  if (skips) {
    definingModules.assign(static_cast<std::size_t>(tables_.ModuleCount()), false);
    for (const DefinitionRef definition : name.Definitions.InModules()) {
      const ModuleIndex module = tables_.ModuleOf(tables_[definition].Line);
      if (module >= 0 && module < tables_.ModuleCount())
        definingModules[static_cast<std::size_t>(module)] = true;
    }
  }
  // A module outside the tables has no lines, so it defines nothing either.
  const auto defines = [&](ModuleIndex module) {
    return module >= 0 && module < tables_.ModuleCount() &&
           definingModules[static_cast<std::size_t>(module)];
  };
  for (const ModuleIndex module : objectModules) {
    if (skips && !defines(module)) continue;
    for (const DefinitionRef reached : scope_.FindPublicInModule(name, module, occurrence))
      candidates.emplace_back(module, reached);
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

ClassRefId MemberResolver::ClassRefOf(ClassRefUses& uses) {
  const auto [entry, isNew] = classRefIndex_.try_emplace(KeyOf(uses.Module, uses.Member));
  if (isNew)
    entry->second = tables_.ClassRefs.Add({.Text = std::move(uses.Text), .Module = uses.Module});
  return entry->second;
}

void MemberResolver::ResolveRefs() {
  // A use of a member that several modules may hold stands in a record for each, and takes the
  // code that the last of them finds. The workers look the members up and mark them, which no
  // lookup reads; this thread then gives the uses their codes in the records' order.
  const int count = tables_.ClassRefs.Count();
  const int groups = (count + ClassRefsPerGroup - 1) / ClassRefsPerGroup;
  std::vector<std::vector<std::optional<Code>>> codes(groups);
  const auto recordsOf = [&](int group) {
    const auto first = tables_.ClassRefs.begin() + group * ClassRefsPerGroup;
    return std::span(first, first + (std::min(count, (group + 1) * ClassRefsPerGroup) -
                                     group * ClassRefsPerGroup));
  };
  OrderedWork work(groups, workers_, [&](int group, const std::atomic<bool>& /*stopped*/) {
    for (ClassRefRecord& record : recordsOf(group)) {
      record.Done = true;
      for (const OccurrenceRef entry : record.Entries) {
        const Occurrence& occurrence = tables_[entry];
        const std::optional<Denoted> member =
            scope_.FindInModule(tables_.NameOf(entry.Element), record.Module, occurrence.Role);
        if (member) scope_.AllowForIndex(*member, occurrence).MarkReferenced(tables_);
        record.Done = record.Done && member.has_value();
        codes[group].push_back(member ? std::optional(member->ReferenceCode(tables_))
                                      : std::nullopt);
      }
    }
  });
  for (int group = 0; group < groups; ++group) {
    work.Await(group);
    auto code = codes[group].begin();
    for (const ClassRefRecord& record : recordsOf(group)) {
      for (const OccurrenceRef entry : record.Entries) {
        if (*code) tables_[entry].Code = **code;
        ++code;
      }
    }
    codes[group] = {};
  }
}

}  // namespace quilmar

#include "engine/scope_rules.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>

namespace quilmar {
namespace {

/// What a name in this role can be, the likeliest first. This is what pairs a reference with the
/// right one of a property's Get, Let and Set, and what lets a variable, a type and a label share
/// a name.
std::span<const Entity> Wanted(Role role) {
  using enum Entity;
  static constexpr std::array ForReading = {Data,        EventSource, Sub,        Function,
                                            PropertyGet, PropertyLet, PropertySet};
  // Without a Let, the assignment goes to the default member of what the Get returns.
  static constexpr std::array ForLet = {Data,     EventSource, PropertyLet, PropertyGet,
                                        Function, Sub,         PropertySet};
  static constexpr std::array ForSet = {Data,        EventSource, PropertySet,
                                        PropertyLet, PropertyGet, Function};
  static constexpr std::array ForResult = {Function, PropertyGet};
  static constexpr std::array ForTypeName = {Type};
  static constexpr std::array ForJump = {Label};
  static constexpr std::array ForRaise = {Event};

  switch (role) {
    case Role::Let: return ForLet;
    case Role::Set: return ForSet;
    case Role::Result: return ForResult;
    case Role::TypeName: return ForTypeName;
    case Role::Jump: return ForJump;
    case Role::Raise: return ForRaise;
    case Role::Read:
    case Role::Defines: break;
  }
  return ForReading;
}

/// What a member that is bound late can be in each role. A read never calls a Let or a Set, and an
/// assignment reaches a Get only where no Let or Set is there to take it, as the default member of
/// what the Get gives.
std::span<const Entity> Reachable(Role role) {
  using enum Entity;
  static constexpr std::array ForReading = {Data, EventSource, Sub, Function, PropertyGet};
  static constexpr std::array ForLet = {Data, EventSource, PropertyLet, PropertyGet, Function};
  static constexpr std::array ForSet = {Data, EventSource, PropertySet, PropertyGet, Function};
  switch (role) {
    case Role::Let: return ForLet;
    case Role::Set: return ForSet;
    default: return ForReading;
  }
}

/// What a name may still be when no scope has what it should be: the Colour of Colour.Red, or a
/// variable that was never declared.
std::span<const Entity> Tolerated(Role role) {
  static constexpr std::array Leftovers = {Entity::Type, Entity::Allocation, Entity::Label,
                                           Entity::Event};
  if (role == Role::TypeName || role == Role::Jump) return {};
  return Leftovers;
}

}  // namespace

void Denoted::MarkReferenced(RunTables& tables) const {
  for (const DefinitionRef candidate : Candidates) {
    Definition& definition = tables[candidate];
    if (definition.Entity == Entity) {
      std::atomic_ref(definition.Referenced).store(true, std::memory_order_relaxed);
    }
  }
}

Code Denoted::ReferenceCode(const RunTables& tables) const {
  const Code code = tables[First].Code;
  return code == Code::ClassLink ? Code::ObjectVariable : code;
}

Place ScopeRules::PlaceOf(LineIndex line) const {
  return {tables_.RoutineLines(tables_.RoutineOf(line)),
          tables_.ModuleLines(tables_.ModuleOf(line))};
}

const Place& ScopeRules::PlaceOf(LineIndex line, Place& last) const {
  if (!last.Routine.Contains(line) || !last.Module.Contains(line)) last = PlaceOf(line);
  return last;
}

std::optional<Denoted> ScopeRules::FindDef(const NameRecord& name, const Place& place,
                                           Role role) const {
  if (auto found = Search(name, place, Wanted(role))) return found;
  return Search(name, place, Tolerated(role));
}

std::optional<Denoted> ScopeRules::FindInModule(const NameRecord& name, ModuleIndex module,
                                                Role role) const {
  const auto candidates = Within(name.Definitions.InModules(), tables_.ModuleLines(module));
  if (auto found = Choose(candidates, Wanted(role))) return found;
  return Choose(candidates, Tolerated(role));
}

std::optional<Denoted> ScopeRules::FindInType(const NameRecord& name, DefinitionRef type) const {
  // A type's members follow its header, so the first one of that name is the type's own.
  const Definition& header = tables_[type];
  const LineRange rest{header.Line, tables_.ModuleLines(tables_.ModuleOf(header.Line)).End};
  const auto following = Within(
      header.Code == Code::Enum ? name.Definitions.InModules() : name.Definitions.InTypes(), rest);
  if (following.empty()) return std::nullopt;
  return Denoted{following.first(1), tables_[following.front()].Entity, following.front()};
}

std::vector<DefinitionRef> ScopeRules::FindPublicInModule(const NameRecord& name,
                                                          ModuleIndex module,
                                                          const Occurrence& occurrence) const {
  std::vector<DefinitionRef> reached;
  AddPublicInModule(name, module, occurrence, reached);
  return reached;
}

std::vector<DefinitionRef> ScopeRules::FindPublicInModules(const NameRecord& name,
                                                           std::span<const ModuleIndex> modules,
                                                           const Occurrence& occurrence) const {
  std::vector<DefinitionRef> reached;
  // Few of the modules define a member of the name, so the search goes by its members, which
  // ascend by line and so by module, and not by the modules.
  const std::span<const DefinitionRef> members = name.Definitions.InModules();
  for (auto at = members.begin(); at != members.end();) {
    const ModuleIndex module = tables_.ModuleOf(tables_[*at].Line);
    if (std::ranges::binary_search(modules, module)) {
      AddPublicInModule(name, module, occurrence, reached);
    }
    at = std::ranges::lower_bound(std::next(at), members.end(), tables_.ModuleLines(module).End, {},
                                  [&](DefinitionRef member) { return tables_[member].Line; });
  }
  return reached;
}

void ScopeRules::AddPublicInModule(const NameRecord& name, ModuleIndex module,
                                   const Occurrence& occurrence,
                                   std::vector<DefinitionRef>& reached) const {
  // Most modules define no member of the name, and most members are public: only a mix needs a
  // list of the public ones. The list is kept per thread, as searches run on several.
  std::span<const DefinitionRef> members =
      Within(name.Definitions.InModules(), tables_.ModuleLines(module));
  if (members.empty()) return;
  thread_local std::vector<DefinitionRef> publics;
  if (!std::ranges::all_of(members,
                           [&](DefinitionRef member) { return tables_[member].IsPublic; })) {
    publics.clear();
    std::ranges::copy_if(members, std::back_inserter(publics),
                         [&](DefinitionRef member) { return tables_[member].IsPublic; });
    members = publics;
  }
  const std::optional<Denoted> chosen = Choose(members, Reachable(occurrence.Role));
  if (!chosen) return;
  const Denoted denoted = AllowForIndex(*chosen, occurrence);
  for (const DefinitionRef member : members) {
    if (tables_[member].Entity == denoted.Entity) reached.push_back(member);
  }
}

Denoted ScopeRules::AllowForIndex(const Denoted& denoted, const Occurrence& occurrence) const {
  if (!occurrence.Indexed || tables_[denoted.First].TakesIndex) return denoted;
  if (denoted.Entity != Entity::PropertyLet && denoted.Entity != Entity::PropertySet)
    return denoted;
  return Choose(denoted.Candidates, Wanted(Role::Read)).value_or(denoted);
}

std::span<const DefinitionRef> ScopeRules::Within(std::span<const DefinitionRef> definitions,
                                                  LineRange lines) const {
  const auto lineOf = [this](DefinitionRef definition) { return tables_[definition].Line; };
  const auto begin = std::ranges::lower_bound(definitions, lines.Begin, {}, lineOf);
  auto end = begin;
  while (end != definitions.end() && lineOf(*end) < lines.End) ++end;
  return {begin, end};
}

std::optional<Denoted> ScopeRules::Search(const NameRecord& name, const Place& place,
                                          std::span<const Entity> wanted) const {
  if (auto found = Choose(Within(name.Definitions.InRoutines(), place.Routine), wanted))
    return found;
  if (auto found = Choose(Within(name.Definitions.InModules(), place.Module), wanted)) return found;
  return Choose(name.Definitions.InProject(), wanted);
}

std::optional<Denoted> ScopeRules::Choose(std::span<const DefinitionRef> candidates,
                                          std::span<const Entity> wanted) const {
  if (candidates.empty()) return std::nullopt;
  for (const Entity entity : wanted) {
    for (const DefinitionRef candidate : candidates) {
      if (tables_[candidate].Entity == entity) return Denoted{candidates, entity, candidate};
    }
  }
  return std::nullopt;
}

}  // namespace quilmar

/// Which definitions a name denotes, by the language's rules of scope.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/run_tables.h"

namespace quilmar {

/// The definitions that one reference denotes: those among `Candidates` that make an `Entity`.
/// There is more than one only where the source leaves a doubt, and then all of them count as used.
struct Denoted {
  std::span<const DefinitionRef> Candidates;
  quilmar::Entity Entity = Entity::Data;
  DefinitionRef First;

  /// Several threads may mark definitions at once.
  void MarkReferenced(RunTables& tables) const;

  /// The code for a reference to it.
  Code ReferenceCode(const RunTables& tables) const;
};

/// The lines of the routine and of the module in which a reference stands.
struct Place {
  LineRange Routine;
  LineRange Module;
};

class ScopeRules {
 public:
  explicit ScopeRules(const RunTables& tables) : tables_(tables) {}

  Place PlaceOf(LineIndex line) const;
  /// The same, where `last` is kept from the previous call: lines that are looked up one after
  /// another mostly stand in one routine.
  const Place& PlaceOf(LineIndex line, Place& last) const;

  /// An unqualified name: in its routine first, then in its module, then in the whole project.
  std::optional<Denoted> FindDef(const NameRecord& name, const Place& place, Role role) const;

  /// A name qualified by a module, or by an object of that class.
  std::optional<Denoted> FindInModule(const NameRecord& name, ModuleIndex module, Role role) const;

  /// A name qualified by an enumeration, or by a variable of a user-defined type.
  std::optional<Denoted> FindInType(const NameRecord& name, DefinitionRef type) const;

  /// What a call by name, or through an object of unknown type, reaches in one module: the
  /// public members of that name in the role that the occurrence gives.
  std::vector<DefinitionRef> FindPublicInModule(const NameRecord& name, ModuleIndex module,
                                                const Occurrence& occurrence) const;

  /// The same in each of `modules`, which ascend, one after another.
  std::vector<DefinitionRef> FindPublicInModules(const NameRecord& name,
                                                 std::span<const ModuleIndex> modules,
                                                 const Occurrence& occurrence) const;

  /// Items(1) = x goes to an item of what the Get gives, unless the Let or Set takes an index.
  Denoted AllowForIndex(const Denoted& denoted, const Occurrence& occurrence) const;

  std::span<const DefinitionRef> Within(std::span<const DefinitionRef> definitions,
                                        LineRange lines) const;

 private:
  std::optional<Denoted> Search(const NameRecord& name, const Place& place,
                                std::span<const Entity> wanted) const;
  std::optional<Denoted> Choose(std::span<const DefinitionRef> candidates,
                                std::span<const Entity> wanted) const;
  void AddPublicInModule(const NameRecord& name, ModuleIndex module, const Occurrence& occurrence,
                         std::vector<DefinitionRef>& reached) const;

  const RunTables& tables_;
};

}  // namespace quilmar

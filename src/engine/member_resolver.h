/// Follows qualified names, part by part, to the definitions they denote.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object_types.h"
#include "engine/pass_notes.h"
#include "engine/run_tables.h"
#include "engine/scope_rules.h"
#include "engine/value_flow.h"

namespace quilmar {

/// Each part is looked for only where the declared type of the part before it says it can be. A
/// member of an object whose type nobody knows, such as a variable As Object or a Collection's
/// item, may be any public member of that name in any of the project's classes and forms.
class MemberResolver {
 public:
  /// Parts of following the objects run on `workers` threads.
  MemberResolver(RunTables& tables, const PassNotes& notes, int workers = 1)
      : tables_(tables), notes_(notes), workers_(workers), scope_(tables) {}

  /// Learns from "Set x = New Invoice" that x can be an Invoice, whatever it is declared as.
  void FollowAllocations();

  /// Settles the members of types and enumerations, and gathers those of modules and classes in
  /// the table of qualified references. A member that is bound late counts for what the objects
  /// that its qualifier can hold offer. Where `poll` stops it before the objects have been
  /// followed, such a member counts for every candidate.
  StopRequest FixMethods(const StopCheck& poll = {});

  /// Settles the qualified references.
  void ResolveRefs();

 private:
  /// Where the members of a qualifier can be.
  struct Owners {
    std::optional<DefinitionRef> Type;
    std::vector<ModuleIndex> Modules;
    /// The qualifier's type is not known: it is bound late.
    bool Unknown = false;
    /// It is a method of a form's Controls collection, which gives some control.
    bool GivesAnyControl = false;
  };

  /// The type that a qualifier's declaration names, when the project defines it there.
  struct OwnType {
    DefinitionRef Qualifier;
    std::optional<DefinitionRef> Type;
  };
  /// What an unqualified qualifier denoted where it stood.
  struct QualifierHead {
    ElementId Qualifier{};
    LineRange Routine;
    LineRange Module;
    std::optional<Denoted> Head;
  };
  /// What one worker remembers from one use to the next: uses in a row mostly stand in one
  /// routine and name one qualifier.
  struct Lookups {
    /// Where the last name was looked up, and the last qualifier's type: the two jump apart.
    Place LastPlace;
    Place LastDefinitionPlace;
    std::optional<OwnType> LastOwner;
    std::optional<QualifierHead> LastHead;
    /// By module, whether it defines the name of the member being bound late.
    std::vector<bool> DefiningModules;
  };
  /// What a use's lookup found to enter in the tables: a field that it denotes, or a qualified
  /// reference in each of the modules from `FirstModule` below `EndModule` in its group's
  /// `Modules`.
  struct LinkEntry {
    std::optional<Denoted> Field;
    std::uint32_t FirstModule = 0;
    std::uint32_t EndModule = 0;
  };
  /// A use that denotes a field, by its place in its group.
  struct FieldUse {
    int Use = 0;
    Denoted Field;
  };
  /// The uses of a group that reach one member through one module, in their order, and the text
  /// of the qualified reference that they make: the module's class and the member, dotted.
  struct ClassRefUses {
    ModuleIndex Module = 0;
    ElementId Member{};
    std::vector<OccurrenceRef> Uses;
    std::string Text;
  };
  /// What the lookups of a run of uses found, from `Begin` on. A use's qualifier is always in its
  /// own group. The links' candidates are counted from the group's own first one until the links
  /// are entered.
  struct LinkGroup {
    int Begin = 0;
    /// The uses' own entries of the resolver's links, which the lookups fill in.
    std::span<MemberLink> Links;
    /// Whether each was bound late, so that what it gives is not known either.
    std::vector<bool> Late;
    /// Of each use, the last of its qualified references among `ClassRefs`, which its context
    /// names; -1 for none.
    std::vector<int> ClassRefOfUse;
    /// The uses that denote a field, in their order.
    std::vector<FieldUse> Fields;
    std::vector<ModuleIndex> Modules;
    std::vector<MemberCandidate> Candidates;
    /// Each module and member that the uses reach once, in the order in which they first do.
    std::vector<ClassRefUses> ClassRefs;
    /// Where the group's candidates stand among all, and the run's number of each of its
    /// `ClassRefs`, once the run's thread has counted them.
    std::uint32_t CandidatesBefore = 0;
    std::vector<ClassRefId> ClassRefIds;
  };

  /// Where groups of uses may begin, about so many uses apart.
  std::vector<int> GroupStarts() const;
  /// Looks up the links of the uses from `begin` below `end` into the group's `Links`. It only
  /// reads the tables.
  void FindLinks(int begin, int end, const ObjectTypes& types,
                 std::span<const ModuleIndex> objectModules, LinkGroup& group) const;
  /// Adds a group's candidates to all and its qualified references to the tables', in the
  /// groups' order.
  void EnterClassRefs(LinkGroup& group);
  /// Gives the group's uses their codes and contexts and marks the fields that they denote, and
  /// counts its links' candidates among all. It writes only what belongs to the group's uses.
  void EnterLinks(LinkGroup& group) const;
  void FindOwners(const MemberUse& use, const ObjectTypes& types, const LinkGroup& group,
                  Lookups& lookups, Owners& owners, MemberLink& link) const;
  void AddOwnersOf(DefinitionRef qualifier, Lookups& lookups, Owners& owners) const;
  void AddOwnersOfItems(Lookups& lookups, Owners& owners) const;
  bool IsUnknownObject(ElementId name) const;
  std::optional<DefinitionRef> FindLink(OccurrenceRef member, const Owners& owners,
                                        LinkGroup& group, LinkEntry& entry) const;
  void AddCandidates(OccurrenceRef member, std::span<const ModuleIndex> objectModules,
                     Lookups& lookups, std::vector<MemberCandidate>& candidates) const;
  void LinkLate(int use, const ValueFlow& flow);
  /// The qualified reference that the uses make, which is added, with their text, where it is new.
  ClassRefId ClassRefOf(ClassRefUses& uses);

  RunTables& tables_;
  const PassNotes& notes_;
  const int workers_;
  const ScopeRules scope_;
  /// Where the last allocation's variable was looked up.
  Place lastPlace_;
  /// What each of the member uses has turned out to be.
  std::vector<MemberLink> links_;
  /// The candidates of the late ones, one after the other.
  std::vector<MemberCandidate> candidates_;
  /// By module and element.
  std::unordered_map<std::uint64_t, ClassRefId> classRefIndex_;
};

}  // namespace quilmar

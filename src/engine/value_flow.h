/// Follows objects from where they are made to where their members are called, so that a member
/// called through an untyped value counts only for the classes that the value can hold.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/object_set.h"
#include "engine/object_types.h"
#include "engine/pass_notes.h"
#include "engine/run_observer.h"
#include "engine/run_tables.h"
#include "engine/scope_rules.h"

namespace quilmar {

/// Whether the language's container gives every control that a form holds a member of this name.
/// Such a member of a user control is the container's, never the user control's own, which stands
/// behind `Object`.
bool IsContainerMember(std::string_view name);

/// Tells whether the run has been asked to stop; an empty one never stops it.
using StopCheck = std::function<StopRequest()>;

/// A public member that a late member use could reach, with its module.
using MemberCandidate = std::pair<ModuleIndex, DefinitionRef>;

/// What one member use turned out to be before the objects are followed.
struct MemberLink {
  /// What it denotes where it is bound early.
  std::optional<DefinitionRef> Denoted;
  /// Whether the type of its object is not known, so that it is bound late.
  bool Late = false;
  /// Whether its object is one of the project's, which offers no member of that name: the member
  /// is one that the language gives every form or control, and calls nothing back.
  bool OfOwnObject = false;
  /// What its qualifier denotes, where that is a plain name.
  std::optional<DefinitionRef> QualifierDefinition;
  /// For a late one, every public member of its name that it could reach in some module, in its
  /// role, with that module: where they stand in the list of all the late ones' candidates.
  std::uint32_t FirstCandidate = 0;
  std::uint32_t CandidateCount = 0;

  std::span<const MemberCandidate> CandidatesIn(std::span<const MemberCandidate> all) const {
    return all.subspan(FirstCandidate, CandidateCount);
  }
};

/// Gives every untyped value (a variable, a parameter, a field, a function's result, the items of
/// an array or a collection) the set of the project's objects that it can hold. It does not care
/// for the order of statements, and grows the sets until nothing changes. What goes to code
/// outside the project escapes, and whatever that code gives back can be anything that escaped.
/// Where a value cannot be followed, it can hold any object.
class ValueFlow {
 public:
  /// The links' candidates stand in `candidates`. Parts of the set-up run on `workers` threads.
  ValueFlow(const RunTables& tables, const PassNotes& notes, std::span<const MemberLink> links,
            std::span<const MemberCandidate> candidates, int workers = 1);

  /// Stops early when `poll` asks it to, and then lets every late member reach all its
  /// candidates, as if nothing were known.
  StopRequest Run(const StopCheck& poll = {});

  /// Whether a late member use reaches its candidates in `module`, with what its qualifier holds.
  bool Reaches(int use, ModuleIndex module) const;

 private:
  struct Holder {
    ObjectSet Objects;
    /// What its declared type lets it hold, such as forms only.
    const ObjectSet* Mask = nullptr;
    /// Whether it is declared As a Collection or a Dictionary, which keeps what it is given.
    bool IsContainer = false;
  };
  using HolderId = int;

  /// Whether what the qualifier of a member use holds now offers the member of `module`.
  bool Covers(int use, ModuleIndex module) const;
  /// What the qualifier of a member use, and the use itself, hold now.
  const ObjectSet& QualifierOf(int use) const;
  const ObjectSet& ValueOfUse(int use) const;

  // Set-up.
  void SetUp();
  void FindModules();
  std::uint8_t Flags(ElementId element) const;
  void FindExplicitModules();
  void FindHolders();
  void FindNamesCalledFromOutside();
  void OpenHiddenParameters();
  void OpenToInactiveCode();
  void FindNeededUses();
  void LinkToInterface(const RoutineNote& routine, ModuleIndex module);
  void FindHandlers();
  /// A definition that holds objects, as a worker found it, before it has its number.
  struct FoundHolder {
    DefinitionRef Definition;
    Holder Value;
    /// Whether it is a parameter that code the run does not see gives values, or a field of a
    /// record, which is copied whole.
    bool Open = false;
    bool CopiedWhole = false;
  };
  /// What the definitions of a run of elements give: their holders, and the public ones by
  /// module.
  struct DefinitionRun {
    std::vector<FoundHolder> Holders;
    std::vector<std::pair<ModuleIndex, DefinitionRef>> Publics;
  };
  /// Looks at a definition for its run; of what the set-up fills, it writes only the flags of its
  /// name, side by side with other runs.
  void FindHolderIn(DefinitionRef ref, const Definition& definition,
                    const std::vector<bool>& followed, DefinitionRun& run);
  Holder HolderFor(const Definition& record) const;
  std::optional<HolderId> HolderOf(DefinitionRef definition) const;
  /// Its place among all definitions, by which `holderIds_` goes.
  std::size_t Flat(DefinitionRef definition) const;
  /// Those of a routine that the notes know; none of another.
  std::span<const DefinitionRef> ParametersOf(DefinitionRef routine) const;
  /// The parameter that an argument at `position`, or named so, goes to.
  std::optional<HolderId> ParameterFor(DefinitionRef routine, int position,
                                       std::optional<NameId> named) const;
  std::optional<HolderId> ValueParameter(DefinitionRef property) const;

  /// Where a value comes from, worked out once.
  struct Source {
    enum class Kind : std::uint8_t { Fixed, Holder, Use, Escaped, Memory };
    Kind Kind = Kind::Fixed;
    /// Whether arguments follow, which make an item of a container out of it.
    bool Indexed = false;
    /// Of the fixed set, the holder or the member use.
    int Index = 0;
  };
  /// Where a value goes: a holder, code outside the project, or memory.
  struct Edge {
    enum class Sink : std::uint8_t { Holder, Library, Memory };
    Source From;
    Sink To = Sink::Holder;
    HolderId Holder = 0;
    /// For Each takes the items out of what it is given.
    bool AsItems = false;
    /// The stamp of what its source held when it was last taken.
    std::uint32_t Seen = 0;
  };

  /// What Source{} stands for: nothing.
  static bool IsNothing(const Source& source) {
    return source.Kind == Source::Kind::Fixed && source.Index == 0;
  }
  Source Fixed(ObjectSet objects);
  Source SourceOf(DefinitionRef definition, bool indexed);
  /// The same where the definition gives no set that it shares with the others of its type.
  std::optional<Source> OwnSourceOf(DefinitionRef definition, bool indexed) const;
  Source SourceOfName(ElementId element, LineIndex line);
  /// Whether a name that nothing declares is one of a library, whose value escaped.
  bool IsEscapedName(ElementId element) const;
  struct NoteHeads;
  Source SourceOf(const ValueNote& value, const NoteHeads& heads);
  /// What the source holds now; `scratch` holds it where it has to be put together.
  const ObjectSet& Evaluate(const Source& source, ObjectSet& scratch) const;
  /// When what the source holds last changed, on the clock below.
  std::uint32_t Stamp(const Source& source) const;

  /// Where a note sends a value: an edge from the note's own value or from `From`, or a parameter
  /// that is opened to anything. Workers work these out before the notes are compiled.
  struct Route {
    enum class Kind : std::uint8_t {
      OfValue,
      From,
      /// Only where the parameter that `From` names is one that its routine may write.
      FromIfWritten,
      Opens,
    };
    Kind Kind = Kind::OfValue;
    Edge::Sink To = Edge::Sink::Holder;
    bool AsItems = false;
    HolderId Holder = 0;
    Source From;
  };
  /// The notes of a group that give something, by number, with what their names denote and where
  /// their values come from as far as that tells it, and their routes one after another: those of
  /// a note end at its entry in `RouteEnds`.
  struct RoutedGroup {
    std::vector<std::uint32_t> Notes;
    std::vector<NoteHeads> Heads;
    std::vector<std::optional<Source>> Early;
    std::vector<std::uint32_t> RouteEnds;
    std::vector<Route> Routes;
    /// The parameters that the group's notes let their routines write.
    std::vector<HolderId> Written;
  };
  /// What the callee of the arguments routed last denotes: the arguments of a call follow one
  /// another.
  struct CalleeMemo;
  void RouteGroup(int group);
  /// Where the member uses from `begin` below `end` come from, as their links and the holders
  /// tell it.
  void FindEarlyUseSources(std::size_t begin, std::size_t end);
  void FindWrittenParameters(const FlowNote& note, const NoteHeads& heads,
                             std::vector<HolderId>& written) const;
  void RouteFlow(const FlowNote& note, const NoteHeads& heads, CalleeMemo& callee,
                 std::vector<Route>& routes) const;
  /// Whether its target is a member bound late, so that where it goes depends on what the
  /// member's object holds, round by round.
  bool GoesThroughLateMember(const FlowNote& note) const;

  /// Turns the notes into edges, except those that go through members bound late.
  void Compile();
  void CompileFlow(std::size_t number, const NoteHeads& heads, const std::optional<Source>& early,
                   std::span<const Route> routes);
  void AddEdge(const Source& from, Edge::Sink to, HolderId holder = 0, bool asItems = false);

  // One round over everything.
  bool Round();
  void ValueUses();
  /// Takes a note through a member bound late along the routes that it has in this round.
  void ApplyFlow(const FlowNote& note, const NoteHeads& heads, CalleeMemo& callee);
  /// Puts what a source gives where an edge or a route goes.
  void Deliver(const ObjectSet& objects, Edge::Sink to, HolderId holder, bool asItems);
  void EscapeFromModules();

  /// What a definition gives where it is read; `indexed` when arguments follow it.
  ObjectSet ValueOf(DefinitionRef definition, bool indexed) const;
  ObjectSet FixedValueOf(const Definition& definition) const;
  ObjectSet ValueOfName(ElementId element, LineIndex line) const;
  ObjectSet ValueOf(const ValueNote& value, const NoteHeads& heads) const;
  /// `use` is the member use that the occurrence is, or -1; `head` what it denotes as a plain name.
  ObjectSet ValueOfOccurrence(OccurrenceRef occurrence, int use,
                              std::optional<DefinitionRef> head) const;
  /// What a member use that is not bound early needs to tell what it gives.
  struct UsePlan {
    std::uint8_t Special = 0;
    bool IsObject = false;
    bool IsExtender = false;
    bool IsItem = false;
    bool AddsControl = false;
    /// What each of its candidates gives.
    std::vector<Source> Candidates;
    /// The holder that its qualifier names, whose items Item gives.
    std::optional<HolderId> Container;
  };
  void PlanUses();
  void UseValue(int use, const ObjectSet& qualifier, ObjectSet& value) const;
  /// Adds what the language gives under the member's name.
  void Special(const UsePlan& plan, const ObjectSet& qualifier, ObjectSet& value) const;
  ObjectSet EscapedAndForeign() const;
  /// What a pointer that the program reads from memory can be.
  ObjectSet FromMemory() const;
  /// Whether it can hold an object that the project does not define.
  bool IsOutsider(const ObjectSet& objects) const;

  /// What an occurrence denotes as the target of an assignment or a call: the definitions, and
  /// whether it may also be a member of an object that the project does not define.
  struct Targets {
    std::vector<DefinitionRef> Definitions;
    bool Outside = false;
    /// Whether it is a member that the language gives the project's own forms and controls.
    bool BuiltIn = false;
    /// The holder whose items a member such as Add or Item reaches.
    std::optional<HolderId> Container;
  };
  Targets TargetsOf(const FlowNote& note, const NoteHeads& heads) const;
  struct CalleeMemo {
    std::optional<OccurrenceRef> Callee;
    Targets Found;
  };
  /// What the plain names of a flow note denote: its value's, and its target's in the role that
  /// the note gives it. Only those are looked up that can matter.
  struct NoteHeads {
    std::optional<DefinitionRef> Value;
    std::optional<DefinitionRef> Target;
  };
  /// Whether the element's name is declared, and none of its definitions can give an object.
  bool GivesNothing(ElementId element) const;
  /// What a note's value gives, where its heads and the holders alone tell that.
  std::optional<Source> EarlySourceOf(const ValueNote& value, const NoteHeads& heads) const;

  /// Where an assignment to `target` puts the value.
  std::optional<HolderId> SinkOf(DefinitionRef target) const;
  /// The holder that a plain variable names, as an argument that a routine can write.
  std::optional<HolderId> WholeVariable(const ValueNote& value, const NoteHeads& heads) const;
  /// Whether it is a plain name that nothing declares.
  bool IsUndeclared(const ValueNote& value, const NoteHeads& heads) const;

  bool Grow(HolderId holder, const ObjectSet& objects);
  bool Escape(const ObjectSet& objects);
  bool EscapeToMemory(const ObjectSet& objects);

  const RunTables& tables_;
  const PassNotes& notes_;
  const int workers_;
  std::span<const MemberLink> links_;
  std::span<const MemberCandidate> candidates_;
  const ScopeRules scope_;
  const ObjectTypes types_;
  const ObjectAtoms atoms_;

  ObjectSet any_;
  ObjectSet forms_;
  ObjectSet controls_;
  /// Every control that a form can hold, and the user controls' own objects.
  ObjectSet sitedControls_;
  ObjectSet userControls_;
  ObjectSet foreign_;
  /// By module, the modules that implement it as an interface.
  std::vector<std::vector<ModuleIndex>> implementers_;
  std::vector<std::vector<DefinitionRef>> publics_;
  std::vector<bool> isUserControl_;
  /// By name, whether any of its definitions can give an object, or is a parameter that holds one.
  static constexpr std::uint8_t GivesObjects = 1;
  static constexpr std::uint8_t HoldsParameter = 2;
  std::vector<std::uint8_t> givers_;
  /// The names of routines that code the run does not follow calls: by name, from a designer
  /// block, or through AddressOf.
  std::unordered_set<const NameRecord*> calledFromOutside_;
  /// By module, whether it says Option Explicit, so that every variable is declared.
  std::vector<bool> explicit_;

  /// By definition, its holder or -1; the definitions of an element begin at its entry in
  /// `firstDefinition_`.
  std::vector<std::size_t> firstDefinition_;
  std::vector<HolderId> holderIds_;
  std::vector<Holder> holders_;
  /// The declared types that narrow what a holder can hold.
  const NameRecord* formType_ = nullptr;
  const NameRecord* mdiFormType_ = nullptr;
  const NameRecord* controlType_ = nullptr;
  /// Those that code outside the project gives values, and those whose values it gets.
  std::vector<HolderId> fromOutside_;
  std::vector<HolderId> escaping_;
  std::vector<HolderId> fromMemory_;
  /// By holder, whether it is a parameter that its routine may write, which its callers then see.
  std::vector<bool> written_;
  /// Pairs of holders, the second of which gets what the first holds.
  std::vector<std::pair<HolderId, HolderId>> passOn_;
  std::unordered_map<std::uint64_t, const RoutineNote*> routines_;
  /// By event, the routines that handle it where the project raises it.
  std::unordered_map<std::uint64_t, std::vector<const RoutineNote*>> handlers_;
  /// Which uses have to be followed, and what their qualifiers and they themselves hold.
  std::vector<bool> needed_;
  /// By member use, its place among those that are followed and not bound early, or -1; and
  /// those uses in their order. The sets below are by that place.
  std::vector<int> slots_;
  std::vector<int> followed_;
  std::vector<ObjectSet> qualifiers_;
  /// By late member use, whether the container answers its name for a control on a form.
  std::vector<bool> containerMembers_;
  std::vector<ObjectSet> values_;
  std::vector<Source> qualifierSources_;
  /// Of the uses that are bound early, what they give.
  std::vector<Source> useSources_;
  std::vector<ObjectSet> fixed_;
  /// By declared type, and whether a control has it, what a definition that is no holder gives.
  std::unordered_map<std::uint64_t, Source> fixedByType_;
  std::vector<Edge> edges_;
  /// By group of member uses and by use, until the notes are compiled.
  std::vector<std::vector<std::optional<Source>>> earlyUses_;
  /// By group of notes, until the notes are compiled.
  std::vector<RoutedGroup> routed_;
  /// The flow notes through members bound late, by number, with their heads; and the routes of
  /// the one taken last, kept for their room.
  std::vector<std::pair<std::size_t, NoteHeads>> lateFlows_;
  std::vector<Route> lateRoutes_;
  std::vector<UsePlan> plans_;
  /// Where UseValue puts together what a candidate gives, kept from one use to the next.
  mutable ObjectSet useScratch_;
  /// What code outside the project has been given, and the objects whose addresses are in memory.
  ObjectSet escaped_;
  ObjectSet inMemory_;
  /// As they were at the start of the round: what escaped, and a library object; and what memory
  /// can give back besides.
  ObjectSet outside_;
  ObjectSet memory_;
  bool grown_ = false;
  bool converged_ = false;

  /// Counts the changes of the sets, so that an edge is taken again only once its source has
  /// changed. What never changes has the first stamp.
  static constexpr std::uint32_t FixedStamp = 1;
  std::uint32_t clock_ = FixedStamp;
  std::vector<std::uint32_t> holderStamps_;
  std::vector<std::uint32_t> valueStamps_;
  std::uint32_t escapedStamp_ = FixedStamp;
  std::uint32_t inMemoryStamp_ = FixedStamp;
  std::uint32_t outsideStamp_ = FixedStamp;
  std::uint32_t memoryStamp_ = FixedStamp;
  /// The stamps of escaped_ and inMemory_ when outside_ and memory_ were last put together.
  std::uint32_t outsideFrom_ = 0;
  std::uint32_t memoryFrom_ = 0;
  /// By place among the followed uses, whether an edge or another use takes what it gives; and
  /// what it gave in the round before.
  std::vector<bool> watched_;
  ObjectSet before_;
  /// By place among the followed uses, the stamp of what it was last worked out from.
  std::vector<std::uint32_t> useSeen_;

  /// Asks `poll_` now and then; true once the run is to stop.
  bool Stopped();
  const StopCheck* poll_ = nullptr;
  int sincePoll_ = 0;
  StopRequest stop_ = StopRequest::None;
};

}  // namespace quilmar

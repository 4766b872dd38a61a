#include "engine/value_flow.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_set>

#include "core/ordered_work.h"
#include "engine/definition_runs.h"
#include "platform/text.h"

namespace quilmar {
namespace {

using namespace std::string_view_literals;

/// The sets grow with every round, so the rounds end; this only guards against a fault.
constexpr int MaxRounds = 200;
/// Each step is small: the window is asked about as often as in the parse of the files.
constexpr int StepsBetweenPolls = 2048;
/// The heads of this many flow notes, or the sources of so many member uses, are worked out
/// together, on one worker.
constexpr std::size_t NotesPerGroup = 1024;
constexpr std::size_t UsesPerGroup = 2048;

std::uint64_t Key(ElementId element, int index) {
  return static_cast<std::uint64_t>(element) << 32 | static_cast<std::uint32_t>(index);
}
std::uint64_t Key(DefinitionRef ref) { return Key(ref.Element, ref.Index); }

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::ranges::any_of(names,
                             [&](std::string_view each) { return EqualsNoCase(name, each); });
}

enum class Outside { None, Forms, Controls, Parent, Container };

/// What the language gives under these names: some form, some control, or any object at all.
Outside SpecialName(std::string_view name) {
  static constexpr std::array Forms = {"Forms"sv, "ActiveForm"sv};
  static constexpr std::array Controls = {"Controls"sv, "ContainedControls"sv, "SelectedControls"sv,
                                          "ParentControls"sv, "ActiveControl"sv};
  if (IsOneOf(name, Forms)) return Outside::Forms;
  if (IsOneOf(name, Controls)) return Outside::Controls;
  if (EqualsNoCase(name, "Parent")) return Outside::Parent;
  if (EqualsNoCase(name, "Container")) return Outside::Container;
  return Outside::None;
}

bool IsHolderKind(const Definition& definition) {
  switch (definition.Entity) {
    case Entity::Data:
    case Entity::EventSource: break;
    case Entity::Function:
    case Entity::PropertyGet:
      if (definition.Code != Code::Routine) return false;
      break;
    default: return false;
  }
  return definition.Code != Code::TypeMember && definition.Code != Code::Control &&
         !IsConstant(definition.Code) && definition.Code != Code::EnumMember &&
         definition.Code != Code::Type && definition.Code != Code::Enum;
}

/// Every kind of note but these puts its value somewhere that a name stands for.
bool HasTarget(FlowKind kind) {
  return kind != FlowKind::Escape && kind != FlowKind::Expose && kind != FlowKind::Pin;
}

/// A target that a statement defines, such as the variable of a For Each, is set by it.
Role TargetRole(const Occurrence& target) {
  return target.Role == Role::Defines ? Role::Set : target.Role;
}

/// What an unqualified name denotes where it stands. `place` is kept from the lookup before: the
/// names looked up one after another mostly stand in one routine.
std::optional<DefinitionRef> LookUpHead(const ScopeRules& scope, const RunTables& tables,
                                        OccurrenceRef occurrence, Role role, Place& place) {
  const Occurrence& record = tables[occurrence];
  if (place.Routine.End == 0 || !place.Routine.Contains(record.Line))
    place = scope.PlaceOf(record.Line);
  const std::optional<Denoted> denoted =
      scope.FindDef(tables.NameOf(occurrence.Element), place, role);
  if (!denoted) return std::nullopt;
  return scope.AllowForIndex(*denoted, record).First;
}

}  // namespace

bool IsContainerMember(std::string_view name) {
  static constexpr std::array Members = {"Left"sv,
                                         "Top"sv,
                                         "Width"sv,
                                         "Height"sv,
                                         "Visible"sv,
                                         "Parent"sv,
                                         "Container"sv,
                                         "Tag"sv,
                                         "ToolTipText"sv,
                                         "Name"sv,
                                         "Index"sv,
                                         "TabIndex"sv,
                                         "TabStop"sv,
                                         "DragIcon"sv,
                                         "DragMode"sv,
                                         "HelpContextID"sv,
                                         "WhatsThisHelpID"sv,
                                         "Object"sv,
                                         "Drag"sv,
                                         "Move"sv,
                                         "SetFocus"sv,
                                         "ShowWhatsThis"sv,
                                         "ZOrder"sv};
  return IsOneOf(name, Members);
}

ValueFlow::ValueFlow(const RunTables& tables, const PassNotes& notes,
                     std::span<const MemberLink> links, std::span<const MemberCandidate> candidates,
                     int workers)
    : tables_(tables),
      notes_(notes),
      workers_(workers),
      links_(links),
      candidates_(candidates),
      scope_(tables),
      types_(tables),
      atoms_(tables.ModuleCount()) {}

bool ValueFlow::Stopped() {
  if (stop_ != StopRequest::None) return true;
  if (poll_ == nullptr || !*poll_ || ++sincePoll_ < StepsBetweenPolls) return false;
  sincePoll_ = 0;
  stop_ = (*poll_)();
  return stop_ != StopRequest::None;
}

StopRequest ValueFlow::Run(const StopCheck& poll) {
  // Below the intensive level no member is followed, and every one stays open.
  if (tables_.Options.OpLevel != Level::Intensive) return StopRequest::None;
  poll_ = &poll;
  sincePoll_ = StepsBetweenPolls;
  if (Stopped()) return stop_;
  SetUp();
  Compile();
  if (Stopped()) return stop_;
  PlanUses();
  holderStamps_.resize(holders_.size(), FixedStamp);
  for (int round = 0; round < MaxRounds; ++round) {
    sincePoll_ = StepsBetweenPolls;
    if (Stopped()) return stop_;
    const bool grown = Round();
    if (stop_ != StopRequest::None) return stop_;
    if (!grown) {
      converged_ = true;
      return StopRequest::None;
    }
  }
  return StopRequest::None;
}

void ValueFlow::SetUp() {
  FindModules();
  // Nothing writes the tables while the objects are followed. These steps read only the tables,
  // the notes and the links, and each fills members of its own, so they run beside the others.
  enum Step { CalledFromOutside, ExplicitModules, Handlers, NeededUses, Steps };
  OrderedWork alongside(Steps, workers_, [&](int step, const std::atomic<bool>& /*stopped*/) {
    switch (step) {
      case CalledFromOutside: return FindNamesCalledFromOutside();
      case ExplicitModules: return FindExplicitModules();
      case Handlers: return FindHandlers();
      case NeededUses: return FindNeededUses();
    }
  });
  FindHolders();
  for (int step = 0; step < Steps; ++step) alongside.Await(step);
  // What the notes' names denote, where their values come from as far as that and the holders
  // tell it, and where they go. What the holders hold, and which parameters are written, are not
  // read there.
  const std::size_t notes = notes_.Flows.size();
  const auto groups = static_cast<int>((notes + NotesPerGroup - 1) / NotesPerGroup);
  routed_.resize(groups);
  const std::size_t uses = notes_.Members.size();
  const auto useGroups = static_cast<int>((uses + UsesPerGroup - 1) / UsesPerGroup);
  earlyUses_.resize(useGroups);
  OrderedWork routing(groups + useGroups, workers_,
                      [&](int item, const std::atomic<bool>& /*stopped*/) {
                        if (item < groups) return RouteGroup(item);
                        const std::size_t begin = (item - groups) * UsesPerGroup;
                        FindEarlyUseSources(begin, std::min(begin + UsesPerGroup, uses));
                      });
  OpenHiddenParameters();
  OpenToInactiveCode();
  written_.assign(holders_.size(), false);
  for (int group = 0; group < groups; ++group) {
    routing.Await(group);
    for (const HolderId holder : routed_[group].Written) written_[holder] = true;
  }
  for (int group = 0; group < useGroups; ++group) routing.Await(groups + group);
}

void ValueFlow::FindEarlyUseSources(std::size_t begin, std::size_t end) {
  std::vector<std::optional<Source>>& found = earlyUses_[begin / UsesPerGroup];
  found.resize(end - begin);
  for (std::size_t use = begin; use < end; ++use) {
    if (!needed_[use]) continue;
    const MemberUse& member = notes_.Members[use];
    const MemberLink& link = links_[use];
    std::optional<Source>& early = found[use - begin];
    if (link.Denoted) {
      early = OwnSourceOf(*link.Denoted, tables_[member.Member].Indexed);
    } else if (member.QualifierUse) {
      continue;
    } else if (link.QualifierDefinition) {
      early = OwnSourceOf(*link.QualifierDefinition, member.Indexed);
    } else if (IsEscapedName(member.Qualifier)) {
      early = Source{.Kind = Source::Kind::Escaped};
    }
  }
}

void ValueFlow::RouteGroup(int group) {
  const std::size_t begin = group * NotesPerGroup;
  const std::size_t end = std::min(begin + NotesPerGroup, notes_.Flows.size());
  RoutedGroup& routed = routed_[group];
  CalleeMemo callee;
  Place place;
  for (std::size_t number = begin; number < end; ++number) {
    const FlowNote& note = notes_.Flows[number];
    NoteHeads heads;
    // Only a name that can give an object is looked up for its value.
    if (note.Value.Kind == ValueKind::Name && note.Value.Use < 0 &&
        !GivesNothing(note.Value.Name.Element))
      heads.Value = LookUpHead(scope_, tables_, note.Value.Name, Role::Read, place);
    const std::optional<Source> early = EarlySourceOf(note.Value, heads);
    // What gives nothing goes nowhere, except the arguments that cannot be told apart; but a
    // parameter that it is assigned to is still written.
    const bool goesNowhere = early && IsNothing(*early) && note.Kind != FlowKind::UnknownArguments;
    const bool assigns = note.Kind == FlowKind::Assign || note.Kind == FlowKind::Each;
    if (HasTarget(note.Kind) && note.TargetUse < 0 &&
        (!goesNowhere || (assigns && (Flags(note.Target.Element) & HoldsParameter) != 0)))
      heads.Target =
          LookUpHead(scope_, tables_, note.Target, TargetRole(tables_[note.Target]), place);
    FindWrittenParameters(note, heads, routed.Written);
    if (goesNowhere) continue;
    routed.Notes.push_back(static_cast<std::uint32_t>(number));
    routed.Heads.push_back(heads);
    routed.Early.push_back(early);
    if (!GoesThroughLateMember(note)) RouteFlow(note, heads, callee, routed.Routes);
    routed.RouteEnds.push_back(static_cast<std::uint32_t>(routed.Routes.size()));
  }
}

void ValueFlow::FindNeededUses() {
  // Only what late uses and the notes read has to be followed.
  needed_.assign(notes_.Members.size(), false);
  for (int use = 0; use < std::ssize(links_); ++use) needed_[use] = links_[use].Late;
  for (const FlowNote& note : notes_.Flows) {
    if (note.Value.Kind == ValueKind::Name && note.Value.Use >= 0) needed_[note.Value.Use] = true;
    if (note.TargetUse >= 0) needed_[note.TargetUse] = true;
  }
  for (auto use = std::ssize(notes_.Members) - 1; use >= 0; --use) {
    const std::optional<int> qualifier = notes_.Members[use].QualifierUse;
    if (needed_[use] && qualifier) needed_[*qualifier] = true;
  }
  // Those bound early give what their definitions give: only the others hold sets of their own.
  slots_.assign(notes_.Members.size(), -1);
  for (int use = 0; use < std::ssize(notes_.Members); ++use) {
    if (!needed_[use] || links_[use].Denoted) continue;
    slots_[use] = static_cast<int>(followed_.size());
    followed_.push_back(use);
  }
  qualifiers_.resize(followed_.size());
  values_.resize(followed_.size());
  containerMembers_.resize(followed_.size());
  for (std::size_t slot = 0; slot < followed_.size(); ++slot) {
    const int use = followed_[slot];
    const std::string_view name = tables_.MemTable[notes_.Members[use].Member.Element].Name;
    if (links_[use].Late) containerMembers_[slot] = IsContainerMember(name);
  }
}

const ObjectSet& ValueFlow::QualifierOf(int use) const {
  static const ObjectSet none;
  const int slot = slots_[use];
  return slot < 0 ? none : qualifiers_[slot];
}

const ObjectSet& ValueFlow::ValueOfUse(int use) const {
  static const ObjectSet none;
  const int slot = slots_[use];
  return slot < 0 ? none : values_[slot];
}

bool ValueFlow::Reaches(int use, ModuleIndex module) const {
  return !converged_ || Covers(use, module);
}

bool ValueFlow::Covers(int use, ModuleIndex module) const {
  const int slot = slots_[use];
  if (slot < 0) return false;
  const ObjectSet& objects = qualifiers_[slot];
  if (objects.Has(atoms_.ObjectOf(module))) return true;
  return objects.Has(atoms_.SitedControl(module)) && !containerMembers_[slot];
}

void ValueFlow::FindModules() {
  const int count = tables_.ModuleCount();
  implementers_.resize(count);
  publics_.resize(count);
  isUserControl_.assign(count, false);
  for (ModuleIndex module = 0; module < count; ++module) {
    if (notes_.Modules[module].IsStandard) continue;
    any_.Add(atoms_.ObjectOf(module));
    const Path& path = tables_.FilePaths[module];
    if (HasExtension(path, ".frm")) forms_.Add(atoms_.ObjectOf(module));
    if (HasExtension(path, ".ctl")) {
      isUserControl_[module] = true;
      any_.Add(atoms_.SitedControl(module));
      sitedControls_.Add(atoms_.SitedControl(module));
      controls_.Add(atoms_.SitedControl(module));
      userControls_.Add(atoms_.ObjectOf(module));
    }
    for (const NameId interface : notes_.Modules[module].Interfaces) {
      for (const ModuleIndex implemented : tables_.Names[interface].Modules) {
        if (implemented < count) implementers_[implemented].push_back(module);
      }
    }
  }
  any_.Add(atoms_.Foreign());
  any_.Add(atoms_.ForeignControl());
  controls_.Add(atoms_.ForeignControl());
  sitedControls_.Add(atoms_.ForeignControl());
  foreign_.Add(atoms_.Foreign());
}

void ValueFlow::FindExplicitModules() {
  explicit_.assign(tables_.ModuleCount(), false);
  for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
    const LineRange lines = tables_.ModuleLines(module);
    for (LineIndex line = lines.Begin; line < lines.End; ++line) {
      // It stands among the declarations, before the first routine.
      const std::string& entry = tables_.RoutineNames[tables_.RoutineOf(line)];
      if (entry != DeclarationsEntry && !entry.starts_with(" [")) break;
      if (StartsWithNoCase(Trim(tables_.SourceText(line)), "Option Explicit")) {
        explicit_[module] = true;
        break;
      }
    }
  }
}

void ValueFlow::FindHolders() {
  formType_ = tables_.FindName("Form");
  mdiFormType_ = tables_.FindName("MDIForm");
  controlType_ = tables_.FindName("Control");
  firstDefinition_.reserve(static_cast<std::size_t>(tables_.MemTable.Count()));
  std::size_t count = 0;
  for (const ElementRecord& element : tables_.MemTable) {
    firstDefinition_.push_back(count);
    count += element.Definitions.size();
  }
  holderIds_.assign(count, -1);
  // A parameter of no routine that the notes know, such as one of a declared event, is given
  // values where the run does not see it.
  std::vector<bool> followed(count, false);
  for (const RoutineNote& routine : notes_.Routines) {
    for (const DefinitionRef parameter : routine.Parameters) followed[Flat(parameter)] = true;
  }
  // Most names are of numbers and strings, whose values need no looking up.
  givers_.assign(tables_.Names.Count(), 0);
  // The holders are numbered here, in the definitions' order.
  FindInDefinitions<DefinitionRun>(
      tables_, workers_,
      [&](DefinitionRef ref, const Definition& definition, DefinitionRun& run) {
        FindHolderIn(ref, definition, followed, run);
      },
      [&](DefinitionRun& run) {
        for (FoundHolder& holder : run.Holders) {
          const auto id = static_cast<HolderId>(holders_.size());
          holders_.push_back(std::move(holder.Value));
          holderIds_[Flat(holder.Definition)] = id;
          if (holder.Open) {
            Grow(id, any_);
          } else if (holder.CopiedWhole) {
            fromMemory_.push_back(id);
            escaping_.push_back(id);
          }
        }
        for (const auto& [module, ref] : run.Publics) publics_[module].push_back(ref);
      });
  for (const RoutineNote& routine : notes_.Routines)
    routines_.emplace(Key(routine.Routine), &routine);
}

void ValueFlow::FindHolderIn(DefinitionRef ref, const Definition& definition,
                             const std::vector<bool>& followed, DefinitionRun& run) {
  if (definition.IsPublic) run.Publics.emplace_back(tables_.ModuleOf(definition.Line), ref);
  // A variable that a Set statement brings into being is whatever it is given.
  const bool holds = definition.Entity == Entity::Allocation ||
                     (IsHolderKind(definition) &&
                      (types_.MayBeAnyObject(definition, false) || types_.IsContainer(definition)));
  if (holds) {
    const bool open = definition.IsParameter && !followed[Flat(ref)];
    // A record is copied whole, into files, through memory and to libraries.
    run.Holders.push_back({.Definition = ref,
                           .Value = HolderFor(definition),
                           .Open = open,
                           .CopiedWhole = !open && definition.Code == Code::TypeMember});
  }
  std::uint8_t adds = 0;
  if (holds && definition.IsParameter) adds |= HoldsParameter;
  // As FixedValueOf: only these can give anything.
  const bool gives = !definition.OfPlainType &&
                     (IsHolderKind(definition) || definition.Code == Code::Control ||
                      definition.Code == Code::TypeMember || definition.Code == Code::External);
  if (holds || gives) adds |= GivesObjects;
  if (adds == 0) return;
  // The elements of one name share its flags, and may stand in other runs.
  const NameId name = tables_.MemTable[ref.Element].Identity;
  std::atomic_ref(givers_[static_cast<std::size_t>(name)])
      .fetch_or(adds, std::memory_order_relaxed);
}

ValueFlow::Holder ValueFlow::HolderFor(const Definition& record) const {
  Holder holder;
  if (record.TypeName && record.Entity != Entity::Allocation) {
    const NameRecord* declared = &tables_.Names[*record.TypeName];
    if (declared == formType_ || declared == mdiFormType_) holder.Mask = &forms_;
    if (declared == controlType_) holder.Mask = &controls_;
    holder.IsContainer = types_.IsContainer(record);
  }
  return holder;
}

std::size_t ValueFlow::Flat(DefinitionRef definition) const {
  return firstDefinition_[static_cast<std::size_t>(definition.Element)] +
         static_cast<std::size_t>(definition.Index);
}

std::optional<ValueFlow::HolderId> ValueFlow::HolderOf(DefinitionRef definition) const {
  const HolderId id = holderIds_[Flat(definition)];
  if (id < 0) return std::nullopt;
  return id;
}

std::span<const DefinitionRef> ValueFlow::ParametersOf(DefinitionRef routine) const {
  const auto found = routines_.find(Key(routine));
  if (found == routines_.end()) return {};
  return found->second->Parameters;
}

void ValueFlow::FindNamesCalledFromOutside() {
  for (const CallByName& call : notes_.CallsByName)
    calledFromOutside_.insert(tables_.FindName(call.Member));
  for (const DesignerSetting& setting : notes_.DesignerSettings)
    calledFromOutside_.insert(&tables_.Names[setting.Property]);
  if (const std::optional<KeywordRow> addressOf = tables_.TranslateTable.FindSW("ADDRESSOF")) {
    // Only the names of routines matter, in each of their spellings.
    std::vector<bool> isRoutine(tables_.Names.Count(), false);
    for (const RoutineNote& routine : notes_.Routines)
      isRoutine[static_cast<std::size_t>(tables_.MemTable[routine.Routine.Element].Identity)] =
          true;
    const Context given = Context::Keyword(*addressOf);
    for (const ElementRecord& element : tables_.MemTable) {
      if (!isRoutine[static_cast<std::size_t>(element.Identity)]) continue;
      if (std::ranges::any_of(element.Occurrences,
                              [&](const Occurrence& each) { return each.Usage == given; }))
        calledFromOutside_.insert(&tables_.Names[element.Identity]);
    }
    // A member, as in AddressOf Module.Routine, keeps its context aside until the end.
    for (const StoredValue& stored : notes_.StoredValues) {
      if (stored.Usage == given)
        calledFromOutside_.insert(&tables_.NameOf(stored.Occurrence.Element));
    }
  }
}

void ValueFlow::OpenHiddenParameters() {
  // Code that the run does not follow calls these: what it passes comes from outside.
  for (const RoutineNote& routine : notes_.Routines) {
    const Definition& definition = tables_[routine.Routine];
    const ElementRecord& element = tables_.MemTable[routine.Routine.Element];
    const NameRecord* name = &tables_.NameOf(routine.Routine.Element);
    if (Contains(element.Name, '_') || calledFromOutside_.contains(name)) {
      // Handlers are called as Source_Event by the objects that raise the events.
      for (const DefinitionRef parameter : routine.Parameters) {
        if (const auto holder = HolderOf(parameter)) fromOutside_.push_back(*holder);
      }
      LinkToInterface(routine, tables_.ModuleOf(definition.Line));
    }
  }
  for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
    // A component's clients have every object that its exposed classes give them.
    if (notes_.Modules[module].ServesClients) escaped_.Add(atoms_.ObjectOf(module));
  }
}

void ValueFlow::FindWrittenParameters(const FlowNote& note, const NoteHeads& heads,
                                      std::vector<HolderId>& written) const {
  // A parameter passed on whole may be written by the routine that it is passed to.
  const auto mark = [&](std::optional<DefinitionRef> definition) {
    if (!definition || !tables_[*definition].IsParameter) return;
    if (const auto holder = HolderOf(*definition)) written.push_back(*holder);
  };
  const auto mayBeParameter = [&](OccurrenceRef occurrence, int use) {
    return use < 0 && (Flags(occurrence.Element) & HoldsParameter) != 0;
  };
  const bool assigns = note.Kind == FlowKind::Assign || note.Kind == FlowKind::Each;
  if (assigns && mayBeParameter(note.Target, note.TargetUse)) mark(heads.Target);
  const bool passes = note.Kind == FlowKind::Argument || note.Kind == FlowKind::Pin;
  if (passes && note.Value.Kind == ValueKind::Name &&
      mayBeParameter(note.Value.Name, note.Value.Use))
    mark(heads.Value);
}

void ValueFlow::OpenToInactiveCode() {
  // A line that other switch values would compile may give what it names anything, and call it
  // with anything. A name counts for what an active use of it there could denote.
  static constexpr std::array Roles = {Role::Read, Role::Let, Role::Set};
  const auto open = [&](DefinitionRef definition, bool mayBeResult) {
    const Definition& record = tables_[definition];
    const bool isResult = record.Entity == Entity::Function || record.Entity == Entity::PropertyGet;
    const auto holder = HolderOf(definition);
    if (holder && (!isResult || mayBeResult)) Grow(*holder, any_);
    for (const DefinitionRef parameter : ParametersOf(definition)) {
      if (const auto each = HolderOf(parameter)) Grow(*each, any_);
    }
  };
  std::unordered_set<const NameRecord*> members;
  for (const InactiveName& mention : notes_.InactiveNames) {
    const NameRecord* name = tables_.FindName(mention.Text);
    if (name == nullptr) continue;
    Place place = scope_.PlaceOf(mention.Anchor);
    if (tables_.ModuleOf(mention.Anchor) != mention.Module)
      place = {{}, tables_.ModuleLines(mention.Module)};
    for (const Role role : Roles) {
      if (const std::optional<Denoted> denoted = scope_.FindDef(*name, place, role)) {
        // Only a function's own lines can give it its result.
        for (const DefinitionRef candidate : denoted->Candidates)
          open(candidate, place.Routine.Contains(tables_[candidate].Line));
      }
    }
    // Behind a dot it may be a public member of any object, or a field of any type.
    if (!mention.IsMember || !members.insert(name).second) continue;
    for (const DefinitionRef member : name->Definitions.InModules()) {
      const Definition& record = tables_[member];
      if (record.IsPublic && !notes_.Modules[tables_.ModuleOf(record.Line)].IsStandard)
        open(member, false);
    }
    for (const DefinitionRef field : name->Definitions.InTypes()) open(field, false);
  }
}

void ValueFlow::FindHandlers() {
  // WithEvents source As C, or a user control on a form, has its events handled by source_Event,
  // and both halves may hold a "_" of their own.
  for (const RoutineNote& routine : notes_.Routines) {
    const std::string_view name = tables_.MemTable[routine.Routine.Element].Name;
    const ModuleIndex module = tables_.ModuleOf(tables_[routine.Routine].Line);
    for (std::size_t at = name.find('_'); at != std::string_view::npos;
         at = name.find('_', at + 1)) {
      const NameRecord* source = tables_.FindName(name.substr(0, at));
      const NameRecord* event = tables_.FindName(name.substr(at + 1));
      if (source == nullptr || event == nullptr) continue;
      const auto found = scope_.FindInModule(*source, module, Role::Read);
      if (!found || found->Entity != Entity::EventSource || !tables_[found->First].TypeName)
        continue;
      for (const ModuleIndex raiser : tables_.Names[*tables_[found->First].TypeName].Modules) {
        if (raiser >= tables_.ModuleCount()) continue;
        const auto declared = scope_.FindInModule(*event, raiser, Role::Raise);
        if (declared && declared->Entity == Entity::Event)
          handlers_[Key(declared->First)].push_back(&routine);
      }
    }
  }
}

void ValueFlow::LinkToInterface(const RoutineNote& routine, ModuleIndex module) {
  // I_Member implements Member of the interface I: it gets what calls of that member pass.
  const std::string_view name = tables_.MemTable[routine.Routine.Element].Name;
  const std::size_t split = name.find('_');
  const NameRecord* interface = tables_.FindName(name.substr(0, split));
  const NameRecord* member = tables_.FindName(name.substr(split + 1));
  if (interface == nullptr || member == nullptr) return;
  const auto isInterface = [&](NameId each) { return &tables_.Names[each] == interface; };
  if (std::ranges::none_of(notes_.Modules[module].Interfaces, isInterface)) return;
  for (const ModuleIndex owner : interface->Modules) {
    for (const DefinitionRef declared :
         scope_.Within(member->Definitions.InModules(), tables_.ModuleLines(owner))) {
      // What the interface's member gives is what its implementations give.
      const auto result = HolderOf(routine.Routine);
      const auto declaredResult = HolderOf(declared);
      if (result && declaredResult) passOn_.emplace_back(*result, *declaredResult);
      const auto found = routines_.find(Key(declared));
      if (found == routines_.end()) continue;
      const std::vector<DefinitionRef>& from = found->second->Parameters;
      for (std::size_t at = 0; at < std::min(from.size(), routine.Parameters.size()); ++at) {
        const auto source = HolderOf(from[at]);
        const auto target = HolderOf(routine.Parameters[at]);
        if (source && target) passOn_.emplace_back(*source, *target);
      }
    }
  }
}

std::optional<ValueFlow::HolderId> ValueFlow::ParameterFor(DefinitionRef routine, int position,
                                                           std::optional<NameId> named) const {
  const auto found = routines_.find(Key(routine));
  if (found == routines_.end()) return std::nullopt;
  const RoutineNote& note = *found->second;
  if (note.Parameters.empty()) return std::nullopt;
  if (named) {
    for (const DefinitionRef parameter : note.Parameters) {
      if (tables_.MemTable[parameter.Element].Identity == *named) return HolderOf(parameter);
    }
    return std::nullopt;
  }
  const auto last = std::ssize(note.Parameters) - 1;
  if (position > last && !note.EndsInParamArray) return std::nullopt;
  return HolderOf(note.Parameters[std::min<std::ptrdiff_t>(position, last)]);
}

std::optional<ValueFlow::HolderId> ValueFlow::ValueParameter(DefinitionRef property) const {
  const std::span<const DefinitionRef> parameters = ParametersOf(property);
  if (parameters.empty()) return std::nullopt;
  return HolderOf(parameters.back());
}

bool ValueFlow::Round() {
  grown_ = false;
  // What escaped before this round will do for it: the rounds go on while anything grows.
  outside_ = escaped_;
  outside_.Add(atoms_.Foreign());
  memory_ = outside_;
  memory_.Add(inMemory_);
  if (escapedStamp_ != outsideFrom_) outsideStamp_ = ++clock_;
  if (escapedStamp_ != outsideFrom_ || inMemoryStamp_ != memoryFrom_) memoryStamp_ = ++clock_;
  outsideFrom_ = escapedStamp_;
  memoryFrom_ = inMemoryStamp_;
  for (const HolderId holder : fromOutside_) Grow(holder, outside_);
  for (const HolderId holder : fromMemory_) Grow(holder, memory_);
  for (const HolderId holder : escaping_) EscapeToMemory(holders_[holder].Objects);
  for (const auto& [from, to] : passOn_) Grow(to, holders_[from].Objects);
  ValueUses();
  ObjectSet scratch;
  for (Edge& edge : edges_) {
    if (Stopped()) return false;
    // Given what it gave before, an edge adds nothing.
    std::uint32_t stamp = Stamp(edge.From);
    if (edge.AsItems) stamp = std::max(stamp, escapedStamp_);
    if (stamp <= edge.Seen) continue;
    edge.Seen = stamp;
    Deliver(Evaluate(edge.From, scratch), edge.To, edge.Holder, edge.AsItems);
  }
  // The arguments of one call share its targets, worked out once for the call in each round.
  // What an argument adds to the objects that they depend on counts in the next round, which
  // anything that grows brings.
  CalleeMemo callee;
  for (const auto& [note, heads] : lateFlows_) ApplyFlow(notes_.Flows[note], heads, callee);
  EscapeFromModules();
  return grown_;
}

void ValueFlow::ValueUses() {
  ObjectSet scratch;
  valueStamps_.resize(followed_.size(), FixedStamp);
  useSeen_.resize(followed_.size(), 0);
  for (std::size_t slot = 0; slot < followed_.size(); ++slot) {
    if (Stopped()) return;
    // What a use gives follows from its qualifier, its candidates, its container and what escaped.
    const UsePlan& plan = plans_[slot];
    std::uint32_t stamp = std::max(Stamp(qualifierSources_[slot]), outsideStamp_);
    if (plan.Container) stamp = std::max(stamp, holderStamps_[*plan.Container]);
    for (const Source& candidate : plan.Candidates) stamp = std::max(stamp, Stamp(candidate));
    if (stamp <= useSeen_[slot]) continue;
    useSeen_[slot] = stamp;
    qualifiers_[slot] = Evaluate(qualifierSources_[slot], scratch);
    if (!watched_[slot]) {
      UseValue(followed_[slot], qualifiers_[slot], values_[slot]);
      continue;
    }
    before_ = values_[slot];
    UseValue(followed_[slot], qualifiers_[slot], values_[slot]);
    if (!(values_[slot] == before_)) valueStamps_[slot] = ++clock_;
  }
}

std::uint8_t ValueFlow::Flags(ElementId element) const {
  return givers_[static_cast<std::size_t>(tables_.MemTable[element].Identity)];
}

ValueFlow::Source ValueFlow::Fixed(ObjectSet objects) {
  if (objects.Empty()) return {};
  fixed_.push_back(std::move(objects));
  return {.Kind = Source::Kind::Fixed, .Index = static_cast<int>(fixed_.size()) - 1};
}

std::optional<ValueFlow::Source> ValueFlow::OwnSourceOf(DefinitionRef definition,
                                                        bool indexed) const {
  if (const std::optional<HolderId> holder = HolderOf(definition))
    return Source{.Kind = Source::Kind::Holder, .Indexed = indexed, .Index = *holder};
  const Definition& record = tables_[definition];
  if (record.Code == Code::External && !record.OfPlainType)
    return Source{.Kind = Source::Kind::Memory};
  const bool shared =
      !record.OfPlainType &&
      (IsHolderKind(record) || record.Code == Code::Control || record.Code == Code::TypeMember);
  if (!shared) return Source{};
  return std::nullopt;
}

ValueFlow::Source ValueFlow::SourceOf(DefinitionRef definition, bool indexed) {
  if (const std::optional<Source> own = OwnSourceOf(definition, indexed)) return *own;
  // Many definitions share a type, and so what they give.
  const Definition& record = tables_[definition];
  const std::uint64_t type = record.TypeName ? static_cast<std::uint64_t>(*record.TypeName) + 1 : 0;
  const std::uint64_t key = type << 1 | (record.Code == Code::Control ? 1 : 0);
  const auto [known, isNew] = fixedByType_.try_emplace(key);
  if (isNew) known->second = Fixed(FixedValueOf(record));
  return known->second;
}

bool ValueFlow::IsEscapedName(ElementId element) const {
  const NameRecord& record = tables_.NameOf(element);
  const std::string_view name = tables_.MemTable[element].Name;
  static constexpr std::array Hosts = {"UserControl"sv, "UserDocument"sv, "PropertyPage"sv};
  return record.Modules.empty() && !record.IsObject && !EqualsNoCase(name, "Me") &&
         SpecialName(name) == Outside::None && !IsOneOf(name, Hosts);
}

ValueFlow::Source ValueFlow::SourceOfName(ElementId element, LineIndex line) {
  if (IsEscapedName(element)) return {.Kind = Source::Kind::Escaped};
  return Fixed(ValueOfName(element, line));
}

bool ValueFlow::GivesNothing(ElementId element) const {
  const NameRecord& name = tables_.NameOf(element);
  // Those that the project sees are among the module's.
  const bool declared =
      !name.Definitions.InRoutines().empty() || !name.Definitions.InModules().empty();
  return declared && (Flags(element) & GivesObjects) == 0 && name.Modules.empty();
}

std::optional<ValueFlow::Source> ValueFlow::EarlySourceOf(const ValueNote& value,
                                                          const NoteHeads& heads) const {
  switch (value.Kind) {
    case ValueKind::Name: {
      if (value.Use >= 0) {
        // As the member use's own source, which the run's thread works out later.
        if (const auto& denoted = links_[value.Use].Denoted)
          return OwnSourceOf(*denoted, tables_[value.Name].Indexed);
        return Source{.Kind = Source::Kind::Use, .Index = value.Use};
      }
      if (GivesNothing(value.Name.Element)) return Source{};
      if (heads.Value) return OwnSourceOf(*heads.Value, tables_[value.Name].Indexed);
      if (IsEscapedName(value.Name.Element)) return Source{.Kind = Source::Kind::Escaped};
      return std::nullopt;
    }
    case ValueKind::Library: return Source{.Kind = Source::Kind::Escaped};
    default: return std::nullopt;
  }
}

ValueFlow::Source ValueFlow::SourceOf(const ValueNote& value, const NoteHeads& heads) {
  switch (value.Kind) {
    case ValueKind::Name: {
      if (value.Use >= 0) {
        // What a use that is bound early gives is known by now.
        if (links_[value.Use].Denoted) return useSources_[value.Use];
        return {.Kind = Source::Kind::Use, .Index = value.Use};
      }
      if (GivesNothing(value.Name.Element)) return {};
      if (heads.Value) return SourceOf(*heads.Value, tables_[value.Name].Indexed);
      return SourceOfName(value.Name.Element, tables_[value.Name].Line);
    }
    case ValueKind::Library: return {.Kind = Source::Kind::Escaped};
    default: return Fixed(ValueOf(value, heads));
  }
}

std::uint32_t ValueFlow::Stamp(const Source& source) const {
  switch (source.Kind) {
    case Source::Kind::Fixed: return FixedStamp;
    case Source::Kind::Use: {
      if (links_[source.Index].Denoted) return Stamp(useSources_[source.Index]);
      const int slot = slots_[source.Index];
      return slot < 0 || slot >= std::ssize(valueStamps_) ? FixedStamp : valueStamps_[slot];
    }
    case Source::Kind::Escaped: return outsideStamp_;
    case Source::Kind::Memory: return memoryStamp_;
    case Source::Kind::Holder: {
      const std::uint32_t stamp = holderStamps_[source.Index];
      return source.Indexed ? std::max(stamp, escapedStamp_) : stamp;
    }
  }
  return clock_;
}

const ObjectSet& ValueFlow::Evaluate(const Source& source, ObjectSet& scratch) const {
  static const ObjectSet none;
  switch (source.Kind) {
    case Source::Kind::Fixed:
      return source.Index < std::ssize(fixed_) ? fixed_[source.Index] : none;
    case Source::Kind::Use:
      if (links_[source.Index].Denoted) return Evaluate(useSources_[source.Index], scratch);
      return ValueOfUse(source.Index);
    case Source::Kind::Escaped: return outside_;
    case Source::Kind::Memory: return memory_;
    case Source::Kind::Holder: {
      const ObjectSet& objects = holders_[source.Index].Objects;
      // An item of a container that the project does not define is what that container gives.
      if (!source.Indexed || !objects.Has(atoms_.Foreign())) return objects;
      scratch = objects;
      scratch.Add(escaped_);
      return scratch;
    }
  }
  return none;
}

void ValueFlow::Compile() {
  fixed_.emplace_back();  // What Source{} stands for: nothing.
  useSources_.resize(notes_.Members.size());
  qualifierSources_.resize(followed_.size());
  watched_.assign(followed_.size(), false);
  for (int use = 0; use < std::ssize(notes_.Members); ++use) {
    if (!needed_[use]) continue;
    const MemberUse& member = notes_.Members[use];
    const MemberLink& link = links_[use];
    const std::optional<Source>& early = earlyUses_[use / UsesPerGroup][use % UsesPerGroup];
    if (link.Denoted) {
      useSources_[use] = early ? *early : SourceOf(*link.Denoted, tables_[member.Member].Indexed);
    } else if (member.QualifierUse) {
      qualifierSources_[slots_[use]] = {.Kind = Source::Kind::Use, .Index = *member.QualifierUse};
      if (const int qualifier = slots_[*member.QualifierUse]; qualifier >= 0)
        watched_[qualifier] = true;
    } else if (link.QualifierDefinition) {
      qualifierSources_[slots_[use]] =
          early ? *early : SourceOf(*link.QualifierDefinition, member.Indexed);
    } else {
      qualifierSources_[slots_[use]] =
          early ? *early : SourceOfName(member.Qualifier, tables_[member.Member].Line);
    }
  }
  earlyUses_ = {};
  for (const RoutedGroup& routed : routed_) {
    std::uint32_t route = 0;
    for (std::size_t at = 0; at < routed.Notes.size(); ++at) {
      if (Stopped()) return;
      const std::uint32_t end = routed.RouteEnds[at];
      CompileFlow(routed.Notes[at], routed.Heads[at], routed.Early[at],
                  std::span(routed.Routes).subspan(route, end - route));
      route = end;
    }
  }
  // Emptying the list frees its groups' room; only the late notes need their heads from now on.
  routed_ = {};
}

void ValueFlow::AddEdge(const Source& from, Edge::Sink to, HolderId holder, bool asItems) {
  if (IsNothing(from)) return;
  if (from.Kind == Source::Kind::Use && !links_[from.Index].Denoted && slots_[from.Index] >= 0)
    watched_[slots_[from.Index]] = true;
  edges_.push_back({from, to, holder, asItems});
}

bool ValueFlow::GoesThroughLateMember(const FlowNote& note) const {
  return HasTarget(note.Kind) && note.TargetUse >= 0 && links_[note.TargetUse].Late;
}

void ValueFlow::CompileFlow(std::size_t number, const NoteHeads& heads,
                            const std::optional<Source>& early, std::span<const Route> routes) {
  const FlowNote& note = notes_.Flows[number];
  const Source value = early ? *early : SourceOf(note.Value, heads);
  if (IsNothing(value) && note.Kind != FlowKind::UnknownArguments) return;
  // Where such a note goes depends on what the member's object holds, round by round.
  if (GoesThroughLateMember(note)) {
    lateFlows_.emplace_back(number, heads);
    return;
  }
  for (const Route& route : routes) {
    switch (route.Kind) {
      case Route::Kind::OfValue: AddEdge(value, route.To, route.Holder, route.AsItems); break;
      case Route::Kind::From: AddEdge(route.From, route.To, route.Holder, route.AsItems); break;
      case Route::Kind::FromIfWritten:
        if (written_[route.From.Index]) AddEdge(route.From, route.To, route.Holder);
        break;
      case Route::Kind::Opens: Grow(route.Holder, any_); break;
    }
  }
}

void ValueFlow::RouteFlow(const FlowNote& note, const NoteHeads& heads, CalleeMemo& callee,
                          std::vector<Route>& routes) const {
  using enum Edge::Sink;
  const auto ofValue = [&](Edge::Sink to, HolderId holder = 0, bool asItems = false) {
    routes.push_back(
        {.Kind = Route::Kind::OfValue, .To = to, .AsItems = asItems, .Holder = holder});
  };
  const auto from = [&](enum Source::Kind kind, HolderId holder) {
    routes.push_back(
        {.Kind = Route::Kind::From, .To = Holder, .Holder = holder, .From = {.Kind = kind}});
  };
  const std::string_view targetName = tables_.MemTable[note.Target.Element].Name;
  switch (note.Kind) {
    case FlowKind::Escape: ofValue(Library); return;
    case FlowKind::Expose: ofValue(Memory); return;
    case FlowKind::Pin:
      // Memory can only be given the address of an object that has been handed out.
      ofValue(Memory);
      if (const auto variable = WholeVariable(note.Value, heads))
        from(Source::Kind::Memory, *variable);
      return;
    case FlowKind::UnknownArguments:
      for (const DefinitionRef routine : TargetsOf(note, heads).Definitions) {
        for (const DefinitionRef parameter : ParametersOf(routine)) {
          if (const auto holder = HolderOf(parameter))
            routes.push_back({.Kind = Route::Kind::Opens, .Holder = *holder});
        }
      }
      return;
    case FlowKind::Each:
    case FlowKind::Assign: {
      const bool asItems = note.Kind == FlowKind::Each;
      const Targets targets = TargetsOf(note, heads);
      for (const DefinitionRef target : targets.Definitions) {
        if (const std::optional<HolderId> sink = SinkOf(target)) ofValue(Holder, *sink, asItems);
      }
      if (targets.Outside) ofValue(Library, 0, asItems);
      if (targets.Container && EqualsNoCase(targetName, "Item"))
        ofValue(Holder, *targets.Container, asItems);
      return;
    }
    case FlowKind::Argument: {
      const std::optional<HolderId> variable = WholeVariable(note.Value, heads);
      const bool undeclared = IsUndeclared(note.Value, heads);
      // The arguments of one call follow one another.
      if (!callee.Callee || callee.Callee->Element != note.Target.Element ||
          callee.Callee->Index != note.Target.Index) {
        callee.Callee = note.Target;
        callee.Found = TargetsOf(note, heads);
      }
      const Targets& targets = callee.Found;
      for (const DefinitionRef target : targets.Definitions) {
        const Definition& record = tables_[target];
        if (const auto parameter = ParameterFor(target, note.Position, note.Named)) {
          ofValue(Holder, *parameter);
          // What the routine puts into a parameter passed by reference comes back.
          const Source given{.Kind = Source::Kind::Holder, .Index = *parameter};
          if (variable) {
            routes.push_back({.Kind = Route::Kind::FromIfWritten,
                              .To = Holder,
                              .Holder = *variable,
                              .From = given});
          }
          if (undeclared)
            routes.push_back({.Kind = Route::Kind::FromIfWritten, .To = Library, .From = given});
        } else if (record.Code == Code::External) {
          // What a Declare is given escapes, as to any code outside the project, which may hand
          // it back, to a callback say; and its address is in memory.
          ofValue(Library);
          ofValue(Memory);
          if (variable) from(Source::Kind::Memory, *variable);
        } else if (record.Entity == Entity::Event) {
          if (const auto handlers = handlers_.find(Key(target)); handlers != handlers_.end()) {
            for (const RoutineNote* handler : handlers->second) {
              if (note.Position >= std::ssize(handler->Parameters)) continue;
              if (const auto holder = HolderOf(handler->Parameters[note.Position]))
                ofValue(Holder, *holder);
            }
          }
          // Clients of a component may handle it too.
          if (notes_.Modules[tables_.ModuleOf(record.Line)].ServesClients) ofValue(Library);
        }
      }
      // The methods that the language gives a form, such as Show, keep nothing that they get.
      if (targets.Outside && !targets.BuiltIn) {
        ofValue(Library);
        if (variable) from(Source::Kind::Escaped, *variable);
      }
      if (targets.Container && EqualsNoCase(targetName, "Add")) ofValue(Holder, *targets.Container);
      return;
    }
  }
}

void ValueFlow::PlanUses() {
  plans_.resize(followed_.size());
  for (int use = 0; use < std::ssize(notes_.Members); ++use) {
    const MemberLink& link = links_[use];
    if (!needed_[use] || link.Denoted) continue;
    const MemberUse& member = notes_.Members[use];
    UsePlan& plan = plans_[slots_[use]];
    const std::string_view name = tables_.MemTable[member.Member.Element].Name;
    plan.Special = static_cast<std::uint8_t>(SpecialName(name));
    plan.IsObject = EqualsNoCase(name, "Object");
    plan.IsExtender = EqualsNoCase(name, "Extender");
    plan.IsItem = EqualsNoCase(name, "Item");
    plan.AddsControl = EqualsNoCase(name, "Add") &&
                       EqualsNoCase(tables_.MemTable[member.Qualifier].Name, "Controls");
    const bool indexed = tables_[member.Member].Indexed;
    for (const auto& [module, candidate] : link.CandidatesIn(candidates_))
      plan.Candidates.push_back(SourceOf(candidate, indexed));
    if (member.QualifierUse) {
      if (const auto& denoted = links_[*member.QualifierUse].Denoted)
        plan.Container = HolderOf(*denoted);
    } else if (link.QualifierDefinition) {
      plan.Container = HolderOf(*link.QualifierDefinition);
    }
  }
}

void ValueFlow::UseValue(int use, const ObjectSet& qualifier, ObjectSet& value) const {
  const MemberLink& link = links_[use];
  const UsePlan& plan = plans_[slots_[use]];
  value.Clear();
  Special(plan, qualifier, value);
  if (link.Late) {
    ObjectSet& scratch = useScratch_;
    const std::span<const MemberCandidate> candidates = link.CandidatesIn(candidates_);
    for (std::size_t at = 0; at < plan.Candidates.size(); ++at) {
      if (Covers(use, candidates[at].first)) value.Add(Evaluate(plan.Candidates[at], scratch));
    }
    if (IsOutsider(qualifier)) value.Add(outside_);
    return;
  }
  if (link.OfOwnObject) {
    // A form's own property, such as Tag, gives back what was put into it.
    value.Add(outside_);
    return;
  }
  // A member of an object that the project does not define, unless it is a container's item.
  if (plan.Container) value.Add(holders_[*plan.Container].Objects);
  const bool isItem = plan.Container && holders_[*plan.Container].IsContainer && plan.IsItem;
  if (!isItem || value.Has(atoms_.Foreign())) value.Add(outside_);
  if (plan.AddsControl) value.Add(sitedControls_);
}

void ValueFlow::Special(const UsePlan& plan, const ObjectSet& qualifier, ObjectSet& value) const {
  switch (static_cast<Outside>(plan.Special)) {
    // These collections hold nothing but the project's forms, and controls.
    case Outside::Forms: value.Add(forms_); return;
    case Outside::Controls: value.Add(sitedControls_); return;
    case Outside::Parent:
      // A control's parent is a form or a user control; a library object's is its own.
      value.Add(forms_);
      value.Add(userControls_);
      if (qualifier.Has(atoms_.Foreign())) value.Add(outside_);
      return;
    case Outside::Container:
      value.Add(forms_);
      value.Add(controls_);
      if (qualifier.Has(atoms_.Foreign())) value.Add(outside_);
      return;
    case Outside::None: break;
  }
  if (!plan.IsObject && !plan.IsExtender) return;
  // A user control's own object stands behind what the form holds, and the other way round.
  qualifier.ForEach([&](ObjectAtom atom) {
    const std::optional<ModuleIndex> module = atoms_.ModuleOf(atom);
    if (!module || !isUserControl_[*module]) return;
    if (plan.IsObject && atoms_.IsSited(atom)) value.Add(atoms_.ObjectOf(*module));
    if (plan.IsExtender && !atoms_.IsSited(atom)) value.Add(atoms_.SitedControl(*module));
  });
  if (qualifier.Has(atoms_.Foreign())) value.Add(outside_);
}

bool ValueFlow::IsOutsider(const ObjectSet& objects) const {
  return objects.Has(atoms_.Foreign()) || objects.Has(atoms_.ForeignControl());
}

ObjectSet ValueFlow::FromMemory() const {
  ObjectSet value = EscapedAndForeign();
  value.Add(inMemory_);
  return value;
}

ObjectSet ValueFlow::EscapedAndForeign() const {
  ObjectSet value = escaped_;
  value.Add(atoms_.Foreign());
  return value;
}

ObjectSet ValueFlow::ValueOf(DefinitionRef definition, bool indexed) const {
  if (const std::optional<HolderId> holder = HolderOf(definition)) {
    ObjectSet value = holders_[*holder].Objects;
    // An item of a container that the project does not define is what that container gives.
    if (indexed && value.Has(atoms_.Foreign())) value.Add(escaped_);
    return value;
  }
  return FixedValueOf(tables_[definition]);
}

ObjectSet ValueFlow::FixedValueOf(const Definition& definition) const {
  ObjectSet value;
  if (definition.OfPlainType) return value;
  // A library gives back what it was given.
  if (definition.Code == Code::External) return FromMemory();
  if (definition.OfPlainType || (!IsHolderKind(definition) && definition.Code != Code::Control &&
                                 definition.Code != Code::TypeMember))
    return value;
  if (definition.TypeName && !tables_.Names[*definition.TypeName].Modules.empty()) {
    for (const ModuleIndex module : tables_.Names[*definition.TypeName].Modules) {
      if (module >= tables_.ModuleCount()) continue;
      const bool sited = definition.Code == Code::Control && isUserControl_[module];
      value.Add(sited ? atoms_.SitedControl(module) : atoms_.ObjectOf(module));
      for (const ModuleIndex implementer : implementers_[module])
        value.Add(atoms_.ObjectOf(implementer));
    }
    return value;
  }
  if (definition.Code == Code::Control) {
    value.Add(atoms_.ForeignControl());
    return value;
  }
  if (definition.TypeName && !types_.MayBeAnyObject(definition, false)) return foreign_;
  return any_;
}

ObjectSet ValueFlow::ValueOfName(ElementId element, LineIndex line) const {
  const std::string_view name = tables_.MemTable[element].Name;
  const ModuleIndex module = tables_.ModuleOf(line);
  ObjectSet value;
  if (EqualsNoCase(name, "Me")) {
    value.Add(atoms_.ObjectOf(module));
    return value;
  }
  if (SpecialName(name) != Outside::None) {
    UsePlan plan;
    plan.Special = static_cast<std::uint8_t>(SpecialName(name));
    Special(plan, {}, value);
    return value;
  }
  const NameRecord& record = tables_.NameOf(element);
  if (!record.Modules.empty()) {
    for (const ModuleIndex each : record.Modules) {
      if (each < tables_.ModuleCount()) value.Add(atoms_.ObjectOf(each));
    }
    return value;
  }
  static constexpr std::array Hosts = {"UserControl"sv, "UserDocument"sv, "PropertyPage"sv};
  if (IsOneOf(name, Hosts)) {
    value.Add(atoms_.ObjectOf(module));
    value.Add(atoms_.Foreign());
    return value;
  }
  // The language's own objects, such as App, and its functions and constants; or a variable that
  // nobody declared, which escapes whatever it is given.
  return record.IsObject ? foreign_ : EscapedAndForeign();
}

ObjectSet ValueFlow::ValueOf(const ValueNote& value, const NoteHeads& heads) const {
  ObjectSet objects;
  switch (value.Kind) {
    case ValueKind::None: return objects;
    case ValueKind::Name: return ValueOfOccurrence(value.Name, value.Use, heads.Value);
    case ValueKind::Library: return EscapedAndForeign();
    case ValueKind::Unknown: return any_;
    case ValueKind::New: {
      const NameRecord& type = tables_.Names[value.Type];
      for (const ModuleIndex module : type.Modules) {
        if (module < tables_.ModuleCount()) objects.Add(atoms_.ObjectOf(module));
      }
      // A new Collection is followed through the variable that holds it.
      static constexpr std::array Containers = {"Collection"sv, "Dictionary"sv};
      const bool container = std::ranges::any_of(
          Containers, [&](std::string_view each) { return &type == tables_.FindName(each); });
      if (type.Modules.empty() && !container) objects.Add(atoms_.Foreign());
      return objects;
    }
    case ValueKind::Created: {
      for (const ModuleIndex module : tables_.Names[value.Type].Modules) {
        if (module < tables_.ModuleCount()) objects.Add(atoms_.ObjectOf(module));
      }
      if (objects.Empty()) objects.Add(atoms_.Foreign());
      return objects;
    }
  }
  return objects;
}

ObjectSet ValueFlow::ValueOfOccurrence(OccurrenceRef occurrence, int use,
                                       std::optional<DefinitionRef> head) const {
  if (use >= 0) {
    if (const auto& denoted = links_[use].Denoted)
      return ValueOf(*denoted, tables_[occurrence].Indexed);
    return ValueOfUse(use);
  }
  if (head) return ValueOf(*head, tables_[occurrence].Indexed);
  return ValueOfName(occurrence.Element, tables_[occurrence].Line);
}

ValueFlow::Targets ValueFlow::TargetsOf(const FlowNote& note, const NoteHeads& heads) const {
  Targets targets;
  if (note.TargetUse < 0) {
    if (heads.Target) {
      targets.Definitions.push_back(*heads.Target);
    } else {
      targets.Outside = true;
    }
    return targets;
  }
  const int use = note.TargetUse;
  const MemberLink& link = links_[use];
  const MemberUse& member = notes_.Members[use];
  if (member.QualifierUse) {
    if (const auto& denoted = links_[*member.QualifierUse].Denoted)
      targets.Container = HolderOf(*denoted);
  } else if (link.QualifierDefinition) {
    targets.Container = HolderOf(*link.QualifierDefinition);
  }
  if (link.Denoted) {
    targets.Definitions.push_back(*link.Denoted);
  } else if (link.Late) {
    for (const auto& [module, candidate] : link.CandidatesIn(candidates_)) {
      if (Covers(use, module)) targets.Definitions.push_back(candidate);
    }
    targets.Outside = IsOutsider(QualifierOf(use));
  } else {
    // A typed container keeps what it is given.
    targets.Outside = !targets.Container || !holders_[*targets.Container].IsContainer;
    targets.BuiltIn = link.OfOwnObject;
  }
  return targets;
}

bool ValueFlow::IsUndeclared(const ValueNote& value, const NoteHeads& heads) const {
  // Under Option Explicit, a name that nothing declares is a constant or a function of a library.
  return value.Kind == ValueKind::Name && value.Use < 0 &&
         !explicit_[tables_.ModuleOf(tables_[value.Name].Line)] && !heads.Value &&
         tables_.NameOf(value.Name.Element).Modules.empty();
}

std::optional<ValueFlow::HolderId> ValueFlow::WholeVariable(const ValueNote& value,
                                                            const NoteHeads& heads) const {
  if (value.Kind != ValueKind::Name || value.Use >= 0 || tables_[value.Name].Indexed)
    return std::nullopt;
  return heads.Value ? HolderOf(*heads.Value) : std::nullopt;
}

void ValueFlow::ApplyFlow(const FlowNote& note, const NoteHeads& heads, CalleeMemo& callee) {
  lateRoutes_.clear();
  RouteFlow(note, heads, callee, lateRoutes_);
  const ObjectSet value = ValueOf(note.Value, heads);
  ObjectSet scratch;
  for (const Route& route : lateRoutes_) {
    switch (route.Kind) {
      case Route::Kind::OfValue: Deliver(value, route.To, route.Holder, route.AsItems); break;
      case Route::Kind::FromIfWritten:
        if (!written_[route.From.Index]) break;
        [[fallthrough]];
      case Route::Kind::From:
        Deliver(Evaluate(route.From, scratch), route.To, route.Holder, route.AsItems);
        break;
      case Route::Kind::Opens: Grow(route.Holder, any_); break;
    }
  }
}

void ValueFlow::Deliver(const ObjectSet& objects, Edge::Sink to, HolderId holder, bool asItems) {
  const ObjectSet* given = &objects;
  ObjectSet items;
  // For Each takes out of a container that the project does not define what was put into it.
  if (asItems && objects.Has(atoms_.Foreign())) {
    items = objects;
    items.Add(escaped_);
    given = &items;
  }
  switch (to) {
    case Edge::Sink::Holder: Grow(holder, *given); break;
    case Edge::Sink::Library: Escape(*given); break;
    case Edge::Sink::Memory: EscapeToMemory(*given); break;
  }
}

std::optional<ValueFlow::HolderId> ValueFlow::SinkOf(DefinitionRef target) const {
  // An assignment to a property goes to the value parameter of its Let or Set.
  const Entity entity = tables_[target].Entity;
  if (entity == Entity::PropertyLet || entity == Entity::PropertySet) return ValueParameter(target);
  return HolderOf(target);
}

void ValueFlow::EscapeFromModules() {
  // Code outside the project may call whatever an object that it was given offers.
  for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
    const auto has = [&](const ObjectSet& set) {
      return set.Has(atoms_.ObjectOf(module)) || set.Has(atoms_.SitedControl(module));
    };
    const bool toLibrary = has(escaped_);
    if (!toLibrary && !has(inMemory_)) continue;
    const ObjectSet given = toLibrary ? EscapedAndForeign() : FromMemory();
    for (const DefinitionRef member : publics_[module]) {
      if (const auto holder = HolderOf(member)) Grow(*holder, given);
      for (const DefinitionRef parameter : ParametersOf(member)) {
        if (const auto holder = HolderOf(parameter)) Grow(*holder, given);
      }
      if (toLibrary) {
        Escape(ValueOf(member, false));
      } else {
        EscapeToMemory(ValueOf(member, false));
      }
    }
  }
}

bool ValueFlow::Grow(HolderId holder, const ObjectSet& objects) {
  Holder& into = holders_[holder];
  bool grown = false;
  if (into.Mask == nullptr) {
    grown = into.Objects.Add(objects);
  } else {
    ObjectSet allowed = objects;
    allowed.Keep(*into.Mask);
    if (into.Mask == &controls_) {
      // What is declared As Control is a control as a form holds it, whose container answers.
      objects.ForEach([&](ObjectAtom atom) {
        const std::optional<ModuleIndex> module = atoms_.ModuleOf(atom);
        if (module && isUserControl_[*module]) allowed.Add(atoms_.SitedControl(*module));
      });
    }
    grown = into.Objects.Add(allowed);
  }
  if (grown) {
    if (holderStamps_.size() <= static_cast<std::size_t>(holder))
      holderStamps_.resize(holders_.size(), FixedStamp);
    holderStamps_[holder] = ++clock_;
  }
  grown_ = grown_ || grown;
  return grown;
}

bool ValueFlow::EscapeToMemory(const ObjectSet& objects) {
  const bool grown = inMemory_.Add(objects);
  if (grown) inMemoryStamp_ = ++clock_;
  grown_ = grown_ || grown;
  return grown;
}

bool ValueFlow::Escape(const ObjectSet& objects) {
  const bool grown = escaped_.Add(objects);
  if (grown) escapedStamp_ = ++clock_;
  grown_ = grown_ || grown;
  return grown;
}

}  // namespace quilmar

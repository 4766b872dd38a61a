#include "engine/module_entry.h"

namespace quilmar {

ModuleEntry::ModuleEntry(RunTables& tables, ModuleWriter& writer, PassNotes& notes,
                         PassTrace& trace, ModuleIndex module, const ModuleReading& reading,
                         const ModuleScan& scan, LineIndex start, Numbers& numbers)
    : tables_(tables),
      writer_(writer),
      notes_(notes),
      trace_(trace),
      module_(module),
      reading_(reading),
      scan_(scan),
      start_(start),
      membersBefore_(static_cast<int>(notes.Members.size())),
      numbers_(numbers) {
  numbers.Elements.clear();
  tables.AppendMems(reading.Spellings, numbers.Elements);
  tables.AppendMems(scan.ExtraSpellings, numbers.Elements);
  numbers.Occurrences.clear();
  numbers.Occurrences.reserve(scan.Occurrences.size());
  numbers.Definitions.clear();
  numbers.Definitions.reserve(scan.Definitions.size());
  numbers.Names.assign(scan.Names.size(), NameId{});
}

void ModuleEntry::EnterLine() {
  const ScannedLine& line = scan_.Lines[nextLine_];
  for (; nextStep_ < line.StepsEnd; ++nextStep_) {
    const ScanStep step = scan_.Steps[nextStep_];
    switch (step.What) {
      case ScanStep::Kind::Occurrence: EnterOccurrence(scan_.Occurrences[step.Index]); break;
      case ScanStep::Kind::Definition: EnterDefinition(scan_.Definitions[step.Index]); break;
      case ScanStep::Kind::Name:
        numbers_.Names[step.Index] = tables_.AddName(scan_.Names[step.Index].Text);
        break;
      case ScanStep::Kind::Routine: EnterRoutine(scan_.Routines[step.Index]); break;
      case ScanStep::Kind::Notes: EnterNotes(step.List, step.Index); break;
    }
  }
  FinishDefinitions();
  if (line.Keyword) trace_.PrevKeyword = tables_.TranslateTable[*line.Keyword].Text;
  if (line.TraceStep == ScannedLine::Step::Recorded) trace_.TraceStep = "Maindone";
  if (line.TraceStep == ScannedLine::Step::KeywordTaken) trace_.TraceStep = "Proceed";
  if (static_cast<int>(nextLine_++) == scan_.FailedLine) std::rethrow_exception(scan_.Failure);
}

ElementId ModuleEntry::ElementOf(int slot) {
  std::optional<ElementId>& known = numbers_.Elements[slot];
  if (!known) {
    const Spelling& spelling = scan_.SpellingOf(reading_, slot);
    known = tables_.AddElement(spelling.Text, spelling.Hash);
  }
  return *known;
}

NameId ModuleEntry::Name(NameId scanned) const {
  const auto index = static_cast<std::size_t>(scanned);
  const std::optional<int> slot = scan_.Names[index].OfSlot;
  return slot ? tables_.MemTable[Element(static_cast<ElementId>(*slot))].Identity
              : numbers_.Names[index];
}

std::optional<NameId> ModuleEntry::Name(std::optional<NameId> scanned) const {
  return scanned ? std::optional(Name(*scanned)) : std::nullopt;
}

Context ModuleEntry::Usage(Context scanned) const {
  const std::optional<ElementId> qualifier = scanned.AsQualifier();
  return qualifier ? Context::Qualifier(Element(*qualifier)) : scanned;
}

void ModuleEntry::EnterOccurrence(const ScannedOccurrence& scanned) {
  const ElementId element = ElementOf(scanned.Slot);
  quilmar::Occurrence occurrence = scanned.Value;
  occurrence.Line = Line(occurrence.Line);
  occurrence.Usage = Usage(occurrence.Usage);
  trace_.CurElement = element;
  trace_.WordStart = scanned.Column + 1;
  trace_.CurCode = scanned.RecordedAs;
  trace_.TraceStep = "Maindone";
  numbers_.Occurrences.push_back(writer_.Add(element, occurrence));
}

void ModuleEntry::EnterDefinition(const ScannedDefinition& scanned) {
  const ElementId element = numbers_.Occurrences[scanned.Occurrence].Element;
  ElementRecord& record = tables_.MemTable[element];
  const DefinitionRef added{element, static_cast<int>(record.Definitions.size())};
  quilmar::Definition definition = scanned.Value;
  definition.Line = Line(definition.Line);
  // Its type's name may be numbered later on its line.
  definition.TypeName.reset();
  record.Definitions.push_back(definition);
  numbers_.Definitions.push_back(added);

  NameRecord& name = tables_.Names[record.Identity];
  switch (scanned.Reach) {
    case Reach::Routine: name.InRoutines.push_back(added); break;
    case Reach::Type: name.InTypes.push_back(added); break;
    case Reach::Project: name.InProject.push_back(added); [[fallthrough]];
    case Reach::Module: name.InModules.push_back(added); break;
  }
}

void ModuleEntry::FinishDefinitions() {
  for (; finished_ < numbers_.Definitions.size(); ++finished_) {
    tables_[numbers_.Definitions[finished_]].TypeName =
        Name(scan_.Definitions[finished_].Value.TypeName);
  }
}

void ModuleEntry::EnterRoutine(const ScannedRoutine& scanned) {
  tables_.RoutineNames.push_back(scanned.Name);
  tables_.RoutineStarts.push_back(Line(scanned.Start));
  if (scanned.Begins) trace_.CurRoutine = numbers_.Routine = scanned.Name;
}

void ModuleEntry::EnterNotes(NoteList list, std::uint32_t count) {
  std::uint32_t& entered = entered_[static_cast<int>(list)];
  const PassNotes& scanned = scan_.Notes;
  for (; entered < count; ++entered) {
    switch (list) {
      case NoteList::StoredValues: {
        const StoredValue& value = scanned.StoredValues[entered];
        notes_.StoredValues.push_back({Occurrence(value.Occurrence), Usage(value.Usage)});
        break;
      }
      case NoteList::Members: {
        const MemberUse& use = scanned.Members[entered];
        notes_.Members.push_back({.Member = Occurrence(use.Member),
                                  .Qualifier = Element(use.Qualifier),
                                  .QualifierUse = use.QualifierUse
                                                      ? std::optional(Use(*use.QualifierUse))
                                                      : std::nullopt,
                                  .Indexed = use.Indexed});
        break;
      }
      case NoteList::Declarations: {
        const Declaration& declaration = scanned.Declarations[entered];
        notes_.Declarations.push_back(
            {Occurrence(declaration.Occurrence), Definition(declaration.Definition),
             Element(declaration.TypeWord), Usage(declaration.Clause), declaration.AsNew});
        break;
      }
      case NoteList::Allocations: {
        const Allocation& allocation = scanned.Allocations[entered];
        notes_.Allocations.push_back(
            {Occurrence(allocation.Variable), Name(allocation.Type), allocation.AtStartUp});
        break;
      }
      case NoteList::CallsByName: {
        CallByName call = scanned.CallsByName[entered];
        call.Line = Line(call.Line);
        notes_.CallsByName.push_back(std::move(call));
        break;
      }
      case NoteList::ScriptObjects: {
        ScriptObject script = scanned.ScriptObjects[entered];
        script.Line = Line(script.Line);
        notes_.ScriptObjects.push_back(std::move(script));
        break;
      }
      case NoteList::DesignerSettings: {
        const DesignerSetting& setting = scanned.DesignerSettings[entered];
        notes_.DesignerSettings.push_back(
            {setting.Line ? std::optional(Line(*setting.Line)) : std::nullopt,
             Name(setting.ControlType), Name(setting.Property)});
        break;
      }
      case NoteList::Flows: EnterFlow(scanned.Flows[entered]); break;
      case NoteList::Routines: {
        RoutineNote routine = scanned.Routines[entered];
        routine.Routine = Definition(routine.Routine);
        for (DefinitionRef& parameter : routine.Parameters) parameter = Definition(parameter);
        notes_.Routines.push_back(std::move(routine));
        break;
      }
      case NoteList::KeywordUses: {
        const KeywordUse use = scan_.KeywordUses[entered];
        tables_.KeyUsage[use.Row].push_back(Line(use.Line));
        break;
      }
      case NoteList::Interfaces:
        notes_.Modules[module_].Interfaces.push_back(Name(scan_.Interfaces[entered]));
        break;
      case NoteList::UnnamedMembers:
        notes_.Modules[module_].UnnamedMembers.push_back(Name(scan_.UnnamedMembers[entered]));
        break;
      case NoteList::DefaultMember:
        notes_.Modules[module_].DefaultMember = Name(scan_.DefaultMembers[entered]);
        break;
    }
  }
}

void ModuleEntry::EnterFlow(FlowNote flow) {
  // Only these name a target; the others leave it as it was made.
  switch (flow.Kind) {
    case FlowKind::Assign:
    case FlowKind::Argument:
    case FlowKind::Each:
    case FlowKind::UnknownArguments: flow.Target = Occurrence(flow.Target); break;
    case FlowKind::Escape:
    case FlowKind::Expose:
    case FlowKind::Pin: break;
  }
  flow.TargetUse = Use(flow.TargetUse);
  flow.Named = Name(flow.Named);
  if (flow.Value.Kind == ValueKind::Name) {
    flow.Value.Name = Occurrence(flow.Value.Name);
    flow.Value.Use = Use(flow.Value.Use);
  }
  if (flow.Value.Kind == ValueKind::New || flow.Value.Kind == ValueKind::Created) {
    flow.Value.Type = Name(flow.Value.Type);
  }
  notes_.Flows.push_back(flow);
}

}  // namespace quilmar

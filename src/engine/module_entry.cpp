#include "engine/module_entry.h"

#include <algorithm>

namespace quilmar {

ModuleEntry::ModuleEntry(RunTables& tables, PassTrace& trace, ModuleIndex module,
                         const ModuleReading& reading, const ModuleScan& scan, LineIndex start,
                         ScanNumbers& numbers, const NameFacts& projects,
                         std::vector<int>& definedProjects)
    : tables_(tables),
      trace_(trace),
      reading_(reading),
      scan_(scan),
      numbers_(numbers),
      projects_(projects),
      definedProjects_(definedProjects) {
  numbers.Module = module;
  numbers.Start = start;
  numbers.Elements.clear();
  tables.AppendMems(reading.Spellings, numbers.Elements);
  // The names of new elements, and the names that the scan recorded by their texts, are looked up
  // as the lines come: their slots are fetched now, side by side.
  for (std::size_t slot = 0; slot < reading.Spellings.size(); ++slot) {
    if (!numbers.Elements[slot]) tables.NameNumbers.Prefetch(reading.Spellings[slot].Hash);
  }
  for (const ScannedName& name : scan.Names) {
    if (!name.OfSlot) tables.NameNumbers.Prefetch(name.Hash);
  }
  numbers.Occurrences.clear();
  numbers.Definitions.clear();
  numbers.Definitions.reserve(scan.Records.Definitions.size());
  numbers.Names.assign(scan.Names.size(), NameId{});
}

void ModuleEntry::EnterLine() {
  const ScannedLine& line = scan_.Lines[nextLine_];
  const ScanRecords& records = scan_.Records;
  for (; nextEntry_ < records.EntrySteps.size(); ++nextEntry_) {
    const std::uint32_t at = records.EntrySteps[nextEntry_];
    if (at >= line.StepsEnd) break;
    const ScanStep step = records.Steps[at];
    switch (step.What) {
      case ScanStep::Kind::Occurrence: ElementOf(records.Occurrences[step.Index].Slot); break;
      case ScanStep::Kind::Definition: EnterDefinition(records.Definitions[step.Index]); break;
      case ScanStep::Kind::Name: EnterName(scan_.Names[step.Index]); break;
      case ScanStep::Kind::Routine: EnterRoutine(scan_.Routines[step.Index]); break;
      // The writer enters the notes.
      case ScanStep::Kind::Notes: break;
    }
  }
  // A report on a stop names the occurrence entered last.
  if (line.OccurrencesEnd > LastEntered().OccurrencesEnd) {
    const ScannedOccurrence& last = records.Occurrences[line.OccurrencesEnd - 1];
    trace_.CurElement = ElementOf(last.Slot);
    trace_.WordStart = last.Column + 1;
    trace_.CurCode = last.RecordedAs;
  }
  if (line.Keyword) trace_.PrevKeyword = tables_.TranslateTable[*line.Keyword].Text;
  if (line.TraceStep == ScannedLine::Step::Recorded) trace_.TraceStep = "Maindone";
  if (line.TraceStep == ScannedLine::Step::KeywordTaken) trace_.TraceStep = "Proceed";
  if (static_cast<int>(nextLine_++) == scan_.FailedLine) std::rethrow_exception(scan_.Failure);
}

ElementId ModuleEntry::ElementOf(int slot) {
  std::optional<ElementId>& known = numbers_.Elements[slot];
  if (!known) {
    known = tables_.AddElement(reading_.Spellings[slot]);
  }
  return *known;
}

void ModuleEntry::EnterDefinition(const ScannedDefinition& scanned) {
  // The slot's first occurrence comes no later than the definition's, and has been entered.
  const ElementId element = ElementOf(scan_.Records.Occurrences[scanned.Occurrence].Slot);
  const NameId name = tables_.MemTable[element].Identity;
  // The writer gives the definition its place in the element's list.
  numbers_.Definitions.push_back({{element, 0}, name});
  // Whether a project's name before a dot is a prefix depends on such variables.
  const auto number = static_cast<int>(name);
  if (scanned.Reach != Reach::Type && projects_.IsProjectNumber(number) &&
      std::ranges::find(definedProjects_, number) == definedProjects_.end()) {
    definedProjects_.push_back(number);
  }
}

void ModuleEntry::EnterName(const ScannedName& scanned) {
  const std::size_t index = &scanned - scan_.Names.data();
  if (scanned.OfSlot) {
    const ElementId element = numbers_.Element(static_cast<ElementId>(*scanned.OfSlot));
    numbers_.Names[index] = tables_.MemTable[element].Identity;
  } else {
    numbers_.Names[index] = tables_.AddName(scanned.Text, scanned.Hash);
  }
}

void ModuleEntry::EnterRoutine(const ScannedRoutine& scanned) {
  tables_.RoutineNames.push_back(scanned.Name);
  tables_.RoutineStarts.push_back(numbers_.Line(scanned.Start));
  if (scanned.Begins) trace_.CurRoutine = trace_.RoutineName = scanned.Name;
}

}  // namespace quilmar

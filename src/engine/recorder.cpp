/*
 * Appends what the scanners find in one module to its `ModuleScan`: occurrences, definitions,
 * names and routine entries. Most records are followed by a step holding their index, so the steps
 * keep the order in which the records were made, across the separate lists. Notes are gathered
 * without steps until `EndLine` announces how far each list has grown. Occurrences come first,
 * since definitions and stored contexts refer back to them by index.
 */
#include "engine/recorder.h"

#include <algorithm>
#include <utility>

#include "engine/run_tables.h"
#include "platform/text.h"

namespace quilmar {

Recorder::Recorder(const ScanRules& rules, ModuleScan& scan, PassTrace& trace,
                   ModuleReading& reading, const ModuleNotes& module,
                   std::span<const int> definedProjectNames)
    : rules_(rules),
      scan_(scan),
      trace_(trace),
      reading_(reading),
      module_(module),
      definedProjectNames_(definedProjectNames.begin(), definedProjectNames.end()) {}

// Both branches give an index into the module's `Spellings`, which is what lets `TextOf` turn a
// slot back into text.
int Recorder::SlotOf(const Token& word) {
  if (word.Hashed && word.Spelling < reading_.Spellings.size()) {
    return static_cast<int>(word.Spelling);
  }
  // A word that the scanners made up, such as a dotted name recorded whole.
  return static_cast<int>(reading_.MadeUpSpellingOf(word.Text));
}

OccurrenceRef Recorder::Mainline(const Token& word, Code code, Use use) {
  const int slot = SlotOf(word);
  // Records are referred to by index because a later `push_back` may move the vector; a reference
  // got from `Recorded` must not be kept across another call of `Mainline`.
  const auto index = static_cast<int>(scan_.Records.Occurrences.size());
  scan_.Records.Occurrences.push_back({.Slot = slot,
                                       .Column = word.Column,
                                       .RecordedAs = code,
                                       .Value = {word.Line, use.Usage, code, use.Role}});
  // Only a slot's first occurrence in the module is for the run's thread to take.
  const auto at = static_cast<std::size_t>(slot);
  if (at >= slotsMet_.size()) slotsMet_.resize(at + 1, false);
  // The flag has to be read before it is set below. For slots 3, 5, 3 the first two steps are also
  // listed in `EntrySteps`, the third is not.
  Step(ScanStep::Kind::Occurrence, index, !slotsMet_[at]);
  slotsMet_[at] = true;
  trace_.TraceStep = "Maindone";
  return {static_cast<ElementId>(slot), index};
}

DefinitionRef Recorder::Define(OccurrenceRef occurrence, Definition definition, Reach reach) {
  definition.Line = Recorded(occurrence).Line;
  const auto index = static_cast<int>(scan_.Records.Definitions.size());
  scan_.Records.Definitions.push_back(
      {.Occurrence = occurrence.Index, .Reach = reach, .Value = definition});
  Step(ScanStep::Kind::Definition, index);
  // Names that reach only as types don't count as taking a project's name. Duplicates in the list
  // do no harm, as it is only searched.
  if (reach != Reach::Type) {
    const std::optional<int> project = rules_.Names.ProjectNumber(TextOf(occurrence.Element));
    if (project) definedProjectNames_.push_back(*project);
  }
  return {occurrence.Element, index};
}

void Recorder::StoreValues(OccurrenceRef occurrence, Context interim) {
  // The exchange hands back the old context, which `RestoreValues` writes back at the end of the
  // resolution. A second call for the same occurrence would put the first `interim` aside too.
  const Context usage = std::exchange(Recorded(occurrence).Usage, interim);
  scan_.Records.Notes.StoredValues.push_back({occurrence, usage});
}

NameId Recorder::AddName(std::string_view name) {
  // The run's tables number a name when it is first asked for; asking again changes nothing.
  const std::uint32_t hash = NameIndex::HashOf(name);
  const int number = scan_.NameNumbers.Insert(name, hash);
  // A number below the size of `NamePlaces` is a name met before, so no new step is made. Numbers
  // and places differ because `NameOf` adds to `Names` alone: after one name, one `NameOf` and
  // another name, number 1 stands at place 2.
  if (number < std::ssize(scan_.NamePlaces)) return static_cast<NameId>(scan_.NamePlaces[number]);
  const std::size_t index = scan_.Names.size();
  scan_.NamePlaces.push_back(static_cast<int>(index));
  scan_.Names.push_back({.Text = name, .Hash = hash});
  Step(ScanStep::Kind::Name, index);
  return static_cast<NameId>(index);
}

NameId Recorder::NameOf(ElementId element) {
  // The element has been recorded, so the run's tables know its name by then.
  const std::size_t index = scan_.Names.size();
  scan_.Names.push_back({.OfSlot = static_cast<int>(element)});
  Step(ScanStep::Kind::Name, index);
  return static_cast<NameId>(index);
}

std::string_view Recorder::TextOf(ElementId element) const {
  return reading_.Spellings[static_cast<std::size_t>(element)].Text;
}

void Recorder::AddRoutineEntry(std::string_view name, LineIndex start) {
  const std::size_t index = scan_.Routines.size();
  scan_.Routines.push_back({.Name = std::string(name), .Start = start});
  Step(ScanStep::Kind::Routine, index);
}

void Recorder::BeginRoutine(std::string_view name, Entity entity, LineIndex start) {
  AddRoutineEntry(name, start);
  // Marks the entry just added, setting it apart from those made by `AddRoutineEntry` alone.
  scan_.Routines.back().Begins = true;
  trace_.CurRoutine = name;
  routine_ = entity;
}

bool Recorder::IsResult(std::string_view word) const {
  // Outside a routine `routine_` is empty and equals neither kind, so a name left in the trace
  // cannot match.
  return (routine_ == Entity::Function || routine_ == Entity::PropertyGet) &&
         EqualsNoCase(word, trace_.CurRoutine);
}

bool Recorder::InStartUpHandler() const {
  return trace_.CurRoutine == "Form_Load" || trace_.CurRoutine == "Class_Initialize";
}

bool Recorder::DefinesProjectName(int project) {
  if (std::ranges::find(definedProjectNames_, project) != definedProjectNames_.end()) return true;
  // A true answer is final, since the list only grows; a false one holds only if no earlier module
  // defines the name, so the scan notes that it was relied on.
  scan_.AssumedProjectNamesFree = true;
  return false;
}

void Recorder::EndLine() {
  const auto announce = [&](NoteList list, std::size_t size) {
    std::uint32_t& count = scan_.NoteCounts[static_cast<int>(list)];
    // `count` is the size last announced, so a line that adds nothing to a list makes no step.
    if (count == size) return;
    count = static_cast<std::uint32_t>(size);
    // The index here is the list's new size, not one record's place: with 2 announced and 3 added,
    // a single step carries 5. Pushed directly, it stays out of `EntrySteps`.
    scan_.Records.Steps.push_back({.What = ScanStep::Kind::Notes, .List = list, .Index = count});
  };
  const ScanRecords& records = scan_.Records;
  const ScanNotes& notes = records.Notes;
  announce(NoteList::StoredValues, notes.StoredValues.size());
  announce(NoteList::Members, notes.Members.size());
  announce(NoteList::Declarations, notes.Declarations.size());
  announce(NoteList::Allocations, notes.Allocations.size());
  announce(NoteList::CallsByName, notes.CallsByName.size());
  announce(NoteList::ScriptObjects, notes.ScriptObjects.size());
  announce(NoteList::DesignerSettings, notes.DesignerSettings.size());
  announce(NoteList::Flows, notes.Flows.size());
  announce(NoteList::Routines, notes.Routines.size());
  announce(NoteList::KeywordUses, records.KeywordUses.size());
  announce(NoteList::Interfaces, records.Interfaces.size());
  announce(NoteList::UnnamedMembers, records.UnnamedMembers.size());
  announce(NoteList::DefaultMember, records.DefaultMembers.size());
}

}  // namespace quilmar

#include "engine/recorder.h"

#include <utility>

#include "platform/text.h"

namespace quilmar {

Recorder::Recorder(RunTables& tables, ModuleWriter& writer, PassNotes& notes, PassTrace& trace,
                   std::span<const Spelling> spellings)
    : tables_(tables),
      writer_(writer),
      notes_(notes),
      trace_(trace),
      elements_(tables.FindMems(spellings)) {
  if (!writer_.WritesDirectly()) return;
  for (const std::optional<ElementId> element : elements_) {
    if (element) tables_.PrefetchNextOccurrence(*element);
  }
}

OccurrenceRef Recorder::Mainline(const Token& word, Code code, Use use) {
  // Each spelling is looked up in the run's tables once for the module, most of them before it.
  ElementId element{};
  if (!word.Hashed || word.Spelling >= elements_.size()) {
    element = tables_.AddElement(word.Text);
  } else {
    std::optional<ElementId>& known = elements_[word.Spelling];
    if (!known) known = tables_.AddElement(word.Text, word.Hash);
    element = *known;
  }
  trace_.CurElement = element;
  trace_.WordStart = word.Column + 1;
  trace_.CurCode = code;
  trace_.TraceStep = "Maindone";

  return writer_.Add(element, {word.Line, use.Usage, code, use.Role});
}

void Recorder::Prefetch(std::span<const Token> words) const {
  if (!writer_.WritesDirectly()) return;
  for (const Token& word : words) {
    if (word.Hashed && word.Spelling < elements_.size() && elements_[word.Spelling]) {
      tables_.PrefetchNextOccurrence(*elements_[word.Spelling]);
    }
  }
}

DefinitionRef Recorder::Define(OccurrenceRef occurrence, Definition definition, Reach reach) {
  ElementRecord& element = tables_.MemTable[occurrence.Element];
  const DefinitionRef added{occurrence.Element, static_cast<int>(element.Definitions.size())};
  definition.Line = Recorded(occurrence).Line;
  element.Definitions.push_back(definition);

  NameRecord& name = tables_.Names[element.Identity];
  switch (reach) {
    case Reach::Routine: name.InRoutines.push_back(added); break;
    case Reach::Type: name.InTypes.push_back(added); break;
    case Reach::Project: name.InProject.push_back(added); [[fallthrough]];
    case Reach::Module: name.InModules.push_back(added); break;
  }
  return added;
}

void Recorder::StoreValues(OccurrenceRef occurrence, Context interim) {
  const Context usage = std::exchange(Recorded(occurrence).Usage, interim);
  notes_.StoredValues.push_back({occurrence, usage});
}

void Recorder::AddRoutineEntry(std::string_view name, LineIndex start) {
  tables_.RoutineNames.emplace_back(name);
  tables_.RoutineStarts.push_back(start);
}

void Recorder::BeginRoutine(std::string_view name, Entity entity, LineIndex start) {
  AddRoutineEntry(name, start);
  trace_.CurRoutine = name;
  routine_ = entity;
}

bool Recorder::IsResult(std::string_view word) const {
  return (routine_ == Entity::Function || routine_ == Entity::PropertyGet) &&
         EqualsNoCase(word, trace_.CurRoutine);
}

bool Recorder::InStartUpHandler() const {
  return trace_.CurRoutine == "Form_Load" || trace_.CurRoutine == "Class_Initialize";
}

}  // namespace quilmar

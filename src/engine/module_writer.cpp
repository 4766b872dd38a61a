#include "engine/module_writer.h"

#include <algorithm>
#include <utility>

#include "platform/heap.h"

namespace quilmar {
namespace {

/// The worker keeps up with the run's thread, so few batches wait for it; more would only hold
/// memory, and leave more for the end of the parse.
constexpr std::size_t MostWaiting = 2;
/// A batch holds about this many occurrences or lines: waking the worker for each of many small
/// modules would cost more than it saves.
constexpr std::size_t BatchOccurrences = 8192;
constexpr int BatchLines = 4096;
/// The worker's lists and the notes that it enters take nearly twice as many bytes as the source;
/// what goes beyond comes in small pages, one fault each.
constexpr std::size_t ListBytesPerSourceByte = 2;

/// The list of `id` among `lists`, which grow to hold it and no further: their room is reserved,
/// and a list beyond the last element would be memory written for nothing.
template <typename Id, typename Lists>
auto& ListOf(Lists& lists, Id id) {
  const auto number = static_cast<std::size_t>(id);
  if (number >= lists.size()) lists.resize(number + 1);
  return lists[number];
}

template <typename Record>
void Join(std::vector<Record>& own, std::vector<Record>& entered) {
  if (own.empty()) {
    own = std::move(entered);
  } else {
    own.insert(own.end(), entered.begin(), entered.end());
  }
}

}  // namespace

ModuleWriter::ModuleWriter(RunTables& tables, PassNotes& notes, int workers,
                           std::size_t sourceBytes)
    : tables_(tables), notes_(notes), workers_(workers), sourceBytes_(sourceBytes) {
  if (workers > 1) {
    writing_ = std::make_unique<OrderedWork>(
        1, workers, [this](int /*item*/, const std::atomic<bool>& /*stopped*/) { Write(); });
    listing_ = std::make_unique<OrderedWork>(
        1, workers, [this](int /*item*/, const std::atomic<bool>& /*stopped*/) { List(); });
  } else {
    ReserveLists();
    ReserveListing();
  }
}

void ModuleWriter::ReserveListing() {
  // A file may lack its last line end, and a designer block may have a header of its own.
  std::size_t lines = 2 * notes_.Sources.size();
  for (const SourceText& source : notes_.Sources) lines += source.LineEnds;
  tables_.Listing.ReserveLines(lines);
}

void ModuleWriter::ReserveLists() {
  // Made for as many elements and names as the tables have room for, the lists of lists seldom
  // move as they grow, which would leave their old blocks behind on the heap.
  const auto names = sourceBytes_ / static_cast<std::size_t>(BytesPerNameAtMost);
  occurrences_.reserve(names);
  definitions_.reserve(names);
  // Room for two definitions for each of those names; the list grows beyond.
  nameDefinitions_.reserve(2 * names);
}

ModuleWriter::~ModuleWriter() {
  // The run is failing already, if anything fails here; it ends with what it has.
  try {
    if (writing_) {
      Close();
      writing_.reset();
      listing_.reset();
      // The workers may have failed, or not even started, before they were told to stop.
      for (Batch& batch : unlisted_) ListBatch(batch);
      for (Batch& batch : waiting_) {
        WriteBatch(batch);
        ListBatch(batch);
      }
    }
    JoinLists();
  } catch (...) {
  }
}

void ModuleWriter::EndModule(ScanRecords& records, ScanNumbers& numbers, std::uint32_t steps,
                             ListedLines& listing, int lines) {
  if (!writing_) {
    WriteModule(records, numbers, steps);
    tables_.Listing.AppendModule(listing, lines);
    return;
  }
  ModuleRecords& module = current_.Modules.emplace_back();
  std::swap(module.Records, records);
  std::swap(module.Numbers, numbers);
  std::swap(module.Listing, listing);
  module.Steps = steps;
  module.Lines = lines;
  current_.Occurrences += module.Records.Occurrences.size();
  current_.Lines += lines;
  if (current_.Occurrences >= BatchOccurrences || current_.Lines >= BatchLines) HandOver();
}

void ModuleWriter::HandOver() {
  {
    std::unique_lock lock(mutex_);
    WaitFor(lock, [&] { return waiting_.size() < MostWaiting && unlisted_.size() < MostWaiting; });
    waiting_.push_back(std::move(current_));
  }
  handedOver_.notify_one();
  current_ = {};
}

void ModuleWriter::Finish() {
  if (writing_) {
    Close();
    writing_->Await(0);
    listing_->Await(0);
    writing_.reset();
    listing_.reset();
  }
  JoinLists();
}

void ModuleWriter::JoinLists() {
  // The lists grow ahead of the tables, so those beyond them are empty.
  for (std::size_t element = 0; element < occurrences_.size(); ++element) {
    if (occurrences_[element].empty()) continue;
    Join(tables_.MemTable[static_cast<ElementId>(element)].Occurrences, occurrences_[element]);
  }
  for (std::size_t element = 0; element < definitions_.size(); ++element) {
    if (definitions_[element].empty()) continue;
    Join(tables_.MemTable[static_cast<ElementId>(element)].Definitions, definitions_[element]);
  }
  tables_.AddNameDefinitions(nameDefinitions_);
  // Giving their pages back takes the system a while, which a worker spends.
  LetGoAside(std::make_unique<AllLists>(AllLists{std::move(occurrences_), std::move(definitions_),
                                                 std::move(nameDefinitions_)}),
             workers_);
  // The destructor joins the lists again, which must then find none.
  occurrences_.clear();
  definitions_.clear();
  nameDefinitions_.clear();
}

template <typename Work, typename PassOn>
void ModuleWriter::TakeBatches(std::unique_lock<std::mutex>& lock, std::condition_variable& ready,
                               std::deque<Batch>& queue, const bool& ended, Work work,
                               PassOn passOn) {
  while (true) {
    ready.wait(lock, [&] { return !queue.empty() || ended; });
    if (queue.empty()) return;
    Batch batch = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    try {
      work(batch);
    } catch (...) {
      lock.lock();
      Fail();
      throw;
    }
    lock.lock();
    passOn(std::move(batch));
  }
}

void ModuleWriter::Write() {
  ExpectWorkerAllocations(sourceBytes_ * ListBytesPerSourceByte);
  ReserveLists();
  std::unique_lock lock(mutex_);
  TakeBatches(
      lock, handedOver_, waiting_, closing_, [this](Batch& batch) { WriteBatch(batch); },
      [this](Batch&& batch) {
        unlisted_.push_back(std::move(batch));
        recordsWritten_.notify_one();
        written_.notify_all();
      });
  recordsDone_ = true;
  recordsWritten_.notify_one();
}

void ModuleWriter::List() {
  // Most of the lines are listed: what the others would take is never written, which on this
  // thread's heap costs nothing.
  ReserveListing();
  std::unique_lock lock(mutex_);
  TakeBatches(
      lock, recordsWritten_, unlisted_, recordsDone_,
      [this](Batch& batch) {
        ListBatch(batch);
        // The modules' rooms go here, not on the run's thread. None is kept for the modules to
        // come: a kept room grows to the largest module that it ever held, while the readers make
        // rooms for the size of each module.
        batch.Modules.clear();
      },
      [this](Batch&& /*batch*/) { written_.notify_all(); });
}

void ModuleWriter::Fail() {
  // Neither worker waits for the other from now on, nor the run's thread for either.
  failed_ = true;
  closing_ = true;
  recordsDone_ = true;
  handedOver_.notify_all();
  recordsWritten_.notify_all();
  written_.notify_all();
}

void ModuleWriter::WriteBatch(Batch& batch) {
  for (ModuleRecords& module : batch.Modules) {
    WriteModule(module.Records, module.Numbers, module.Steps);
  }
}

void ModuleWriter::ListBatch(Batch& batch) {
  for (ModuleRecords& module : batch.Modules) {
    tables_.Listing.AppendModule(module.Listing, module.Lines);
  }
}

void ModuleWriter::WriteModule(const ScanRecords& records, ScanNumbers& numbers,
                               std::uint32_t steps) {
  // Each occurrence and definition takes the next place in its element's list, in the order of
  // the steps; the notes, which refer to them, follow once all have their places.
  numbers.Occurrences.resize(records.Occurrences.size());
  for (std::uint32_t at = 0; at < steps; ++at) {
    const ScanStep step = records.Steps[at];
    switch (step.What) {
      case ScanStep::Kind::Occurrence: {
        const ScannedOccurrence& scanned = records.Occurrences[step.Index];
        const ElementId element = numbers.Element(static_cast<ElementId>(scanned.Slot));
        std::vector<Occurrence>& list = ListOf(occurrences_, element);
        numbers.Occurrences[step.Index] = {element, static_cast<int>(list.size())};
        Occurrence& occurrence = list.emplace_back(scanned.Value);
        occurrence.Line = numbers.Line(occurrence.Line);
        occurrence.Usage = numbers.Usage(occurrence.Usage);
        break;
      }
      case ScanStep::Kind::Definition:
        EnterDefinition(records.Definitions[step.Index], numbers.Definitions[step.Index], numbers);
        break;
      case ScanStep::Kind::Notes:
      case ScanStep::Kind::Name:
      case ScanStep::Kind::Routine: break;
    }
  }
  numbers.MembersBefore = static_cast<int>(notes_.Members.size());
  std::uint32_t entered[NoteListCount] = {};
  for (std::uint32_t at = 0; at < steps; ++at) {
    const ScanStep step = records.Steps[at];
    if (step.What == ScanStep::Kind::Notes) {
      EnterNotes(records, numbers, step.List, step.Index, entered[static_cast<int>(step.List)]);
    }
  }
}

void ModuleWriter::EnterDefinition(const ScannedDefinition& scanned,
                                   ScanNumbers::NamedDefinition& ref, const ScanNumbers& numbers) {
  Definition definition = scanned.Value;
  definition.Line = numbers.Line(definition.Line);
  definition.TypeName = numbers.Name(definition.TypeName);
  std::vector<Definition>& list = ListOf(definitions_, ref.Ref.Element);
  ref.Ref.Index = static_cast<int>(list.size());
  list.push_back(definition);
  nameDefinitions_.push_back({ref.Name, ref.Ref, scanned.Reach});
}

void ModuleWriter::EnterNotes(const ScanRecords& records, const ScanNumbers& numbers, NoteList list,
                              std::uint32_t count, std::uint32_t& entered) {
  const ScanNotes& scanned = records.Notes;
  ModuleNotes& notes = notes_.Modules[numbers.Module];
  for (; entered < count; ++entered) {
    switch (list) {
      case NoteList::StoredValues: {
        const StoredValue& value = scanned.StoredValues[entered];
        notes_.StoredValues.push_back(
            {numbers.Occurrence(value.Occurrence), numbers.Usage(value.Usage)});
        break;
      }
      case NoteList::Members: {
        const MemberUse& use = scanned.Members[entered];
        const std::optional<int> qualifierUse =
            use.QualifierUse ? std::optional(numbers.Use(*use.QualifierUse)) : std::nullopt;
        notes_.Members.push_back({.Member = numbers.Occurrence(use.Member),
                                  .Qualifier = numbers.Element(use.Qualifier),
                                  .QualifierUse = qualifierUse,
                                  .Indexed = use.Indexed});
        break;
      }
      case NoteList::Declarations: {
        const Declaration& declaration = scanned.Declarations[entered];
        notes_.Declarations.push_back({numbers.Occurrence(declaration.Occurrence),
                                       numbers.Definition(declaration.Definition),
                                       numbers.Element(declaration.TypeWord),
                                       numbers.Usage(declaration.Clause), declaration.AsNew});
        break;
      }
      case NoteList::Allocations: {
        const Allocation& allocation = scanned.Allocations[entered];
        notes_.Allocations.push_back({numbers.Occurrence(allocation.Variable),
                                      numbers.Name(allocation.Type), allocation.AtStartUp});
        break;
      }
      case NoteList::CallsByName: {
        CallByName call = scanned.CallsByName[entered];
        call.Line = numbers.Line(call.Line);
        notes_.CallsByName.push_back(std::move(call));
        break;
      }
      case NoteList::ScriptObjects: {
        ScriptObject script = scanned.ScriptObjects[entered];
        script.Line = numbers.Line(script.Line);
        notes_.ScriptObjects.push_back(std::move(script));
        break;
      }
      case NoteList::DesignerSettings: {
        const DesignerSetting& setting = scanned.DesignerSettings[entered];
        notes_.DesignerSettings.push_back(
            {setting.Line ? std::optional(numbers.Line(*setting.Line)) : std::nullopt,
             numbers.Name(setting.ControlType), numbers.Name(setting.Property)});
        break;
      }
      case NoteList::Flows: EnterFlow(scanned.Flows[entered], numbers); break;
      case NoteList::Routines: {
        RoutineNote routine = scanned.Routines[entered];
        routine.Routine = numbers.Definition(routine.Routine);
        for (DefinitionRef& parameter : routine.Parameters)
          parameter = numbers.Definition(parameter);
        notes_.Routines.push_back(std::move(routine));
        break;
      }
      case NoteList::KeywordUses: {
        const KeywordUse use = records.KeywordUses[entered];
        tables_.KeyUsage[use.Row].push_back(numbers.Line(use.Line));
        break;
      }
      case NoteList::Interfaces:
        notes.Interfaces.push_back(numbers.Name(records.Interfaces[entered]));
        break;
      case NoteList::UnnamedMembers:
        notes.UnnamedMembers.push_back(numbers.Name(records.UnnamedMembers[entered]));
        break;
      case NoteList::DefaultMember:
        notes.DefaultMember = numbers.Name(records.DefaultMembers[entered]);
        break;
    }
  }
}

void ModuleWriter::EnterFlow(FlowNote flow, const ScanNumbers& numbers) {
  // Only these name a target; the others leave it as it was made.
  switch (flow.Kind) {
    case FlowKind::Assign:
    case FlowKind::Argument:
    case FlowKind::Each:
    case FlowKind::UnknownArguments: flow.Target = numbers.Occurrence(flow.Target); break;
    case FlowKind::Escape:
    case FlowKind::Expose:
    case FlowKind::Pin: break;
  }
  flow.TargetUse = numbers.Use(flow.TargetUse);
  flow.Named = numbers.Name(flow.Named);
  if (flow.Value.Kind == ValueKind::Name) {
    flow.Value.Name = numbers.Occurrence(flow.Value.Name);
    flow.Value.Use = numbers.Use(flow.Value.Use);
  }
  if (flow.Value.Kind == ValueKind::New || flow.Value.Kind == ValueKind::Created) {
    flow.Value.Type = numbers.Name(flow.Value.Type);
  }
  notes_.Flows.push_back(flow);
}

template <typename Done>
void ModuleWriter::WaitFor(std::unique_lock<std::mutex>& lock, Done done) {
  written_.wait(lock, [&] { return done() || failed_; });
  if (!failed_) return;
  lock.unlock();
  writing_->Await(0);
  listing_->Await(0);
  lock.lock();
}

void ModuleWriter::Close() {
  {
    const std::scoped_lock lock(mutex_);
    if (!current_.Modules.empty()) waiting_.push_back(std::move(current_));
    closing_ = true;
  }
  handedOver_.notify_all();
}

}  // namespace quilmar

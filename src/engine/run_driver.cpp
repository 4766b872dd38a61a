#include "engine/run_driver.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <unordered_set>

#include "core/editor.h"
#include "core/evaluator.h"
#include "core/ordered_work.h"
#include "engine/conditions.h"
#include "engine/implicit_uses.h"
#include "engine/language.h"
#include "engine/nesting_error.h"
#include "engine/outside_uses.h"
#include "engine/parse_pass.h"
#include "engine/pre_scan.h"
#include "engine/resolution.h"
#include "engine/run_failure.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// The tables of a run take at most about this many bytes for each byte of source.
constexpr std::size_t TableGrowth = 4;

std::unique_ptr<RunTables> NewTables(const RunPlan& plan, const Language& language) {
  ExpectAllocations(plan.TotalBytes * TableGrowth);
  auto tables = std::make_unique<RunTables>();
  tables->Options = plan.Options;
  tables->Switches = StartingSwitches(plan);
  tables->FilePaths = plan.FilePaths;
  tables->Syntax = language.Syntax;
  // Room that is never used costs only addresses, while a table that grows has its old and its new
  // block in memory at once. The hash slots, though, are all written as they are made, and growing
  // them costs little: they are made for the names that a program usually has.
  const auto names = static_cast<std::size_t>(plan.TotalBytes / BytesPerNameAtMost);
  const auto usualNames = static_cast<std::size_t>(plan.TotalBytes / BytesPerName);
  tables->Names.Reserve(names);
  tables->NameNumbers.Reserve(usualNames);
  tables->MemTable.Reserve(names);
  tables->ElementNumbers.Reserve(usualNames);
  for (const std::string& name : plan.Project.ProjectNames) {
    tables->Names[tables->AddName(name)].IsProject = true;
  }
  return tables;
}

/// The first bytes of a name, each passed through `rank`, as a number that sorts as the name does.
/// Names hold no zero bytes.
template <typename Rank>
std::uint64_t SortKey(std::string_view name, Rank rank) {
  std::uint64_t key = 0;
  for (std::size_t at = 0; at < sizeof key; ++at) {
    key = key << 8 | (at < name.size() ? rank(name[at]) : 0U);
  }
  return key;
}

/// Orders the elements by their names, as `less` does. Most names differ in their first bytes,
/// which the keys compare without touching the names.
template <typename Rank, typename Less>
std::vector<ElementId> SortedByName(const RunTables& tables, std::span<const ElementId> elements,
                                    Rank rank, Less less) {
  struct Entry {
    std::uint64_t Key;
    ElementId Element;
  };
  std::vector<Entry> entries;
  entries.reserve(elements.size());
  for (const ElementId element : elements) {
    entries.push_back({SortKey(tables.MemTable[element].Name, rank), element});
  }
  std::ranges::stable_sort(entries, [&](const Entry& left, const Entry& right) {
    if (left.Key != right.Key) return left.Key < right.Key;
    return less(tables.MemTable[left.Element].Name, tables.MemTable[right.Element].Name);
  });
  std::vector<ElementId> sorted;
  sorted.reserve(entries.size());
  for (const Entry& entry : entries) sorted.push_back(entry.Element);
  return sorted;
}

/// One-letter names are followed in any case, since what is reached through them is in use whether
/// or not the user wants to see them. They are only kept out of the indexes.
void BuildIndexes(RunTables& tables) {
  std::vector<ElementId> shown;
  shown.reserve(tables.MemTable.Count());
  for (int number = 0; number < tables.MemTable.Count(); ++number) {
    const auto element = static_cast<ElementId>(number);
    if (tables.Options.DoOneLetter || tables.MemTable[element].Name.size() > 1) {
      shown.push_back(element);
    }
  }
  const auto byte = [](char c) { return static_cast<unsigned char>(c); };
  const auto folded = [](char c) { return static_cast<unsigned char>(ToUpper(c)); };
  tables.MemIndex = SortedByName(tables, shown, byte, std::less<std::string_view>());
  tables.FoldedIndex = SortedByName(tables, tables.MemIndex, folded, LessNoCase);
}

/// The exposed classes and controls of a component are what its clients call.
void NoteClients(const RunTables& tables, const ProjectInfo& project, PassNotes& notes) {
  if (project.ComponentFiles.empty()) return;
  FileLocator locator;
  std::unordered_set<std::string> components;
  for (const Path& file : project.ComponentFiles) components.insert(locator.Identity(file));
  for (ModuleIndex module = 0; module < std::ssize(notes.Modules); ++module) {
    ModuleNotes& notesOfModule = notes.Modules[module];
    notesOfModule.ServesClients =
        notesOfModule.IsExposed && components.contains(locator.Identity(tables.FilePaths[module]));
  }
}

RunResult Analyse(const RunPlan& plan, const Services& services, RunObserver& observer) {
  services.Ini.Reload();
  const Language language = ReadLanguage(services.Ini, plan.Options.CurrentLanguage);
  RemoveFile(services.Trace.FileName());

  std::unique_ptr<RunTables> tables = NewTables(plan, language);
  auto notesHeld = std::make_unique<PassNotes>();
  PassNotes& notes = *notesHeld;
  std::span<KeptText> kept;
  if (plan.Texts) kept = *plan.Texts;
  PreScan(*tables, language, plan.Workers, plan.FileSizes, kept, notes);
  NoteClients(*tables, plan.Project, notes);
  StopRequest stop = ParseFiles(*tables, notes, plan.TotalBytes, plan.Workers, services, observer);
  // The listing's lines show the files' texts where they lie, which moving the list leaves alone.
  tables->Listing.Keep(std::make_shared<const std::vector<SourceText>>(std::move(notes.Sources)));
  if (stop == StopRequest::Abort) return {RunOutcome::Aborted};

  // The indexes read only the elements' names, which nothing after the parse changes, so a worker
  // builds them while the references are resolved.
  OrderedWork index(1, plan.Workers, [&](int /*item*/, const std::atomic<bool>& /*stopped*/) {
    BuildIndexes(*tables);
  });
  // Following the objects takes a while too: the user may stop it as the parse, once.
  StopCheck poll;
  if (stop == StopRequest::None) {
    poll = [&] {
      const StopRequest request = observer.Poll();
      if (request != StopRequest::None) services.User.Message("User requested Cancel");
      return request;
    };
  }
  if (const StopRequest resolving = ResolveReferences(*tables, notes, plan.Workers, poll);
      resolving != StopRequest::None)
    stop = resolving;
  if (stop == StopRequest::Abort) return {RunOutcome::Aborted};
  MarkImplicitUses(*tables, notes, plan.Project.StartupObject, plan.Workers);
  MarkOutsideUses(*tables, notes, plan.Workers);
  index.Await(0);
  // Nothing reads the notes from now on, and freeing the many lists in them takes a while.
  LetGoAside(std::move(notesHeld), plan.Workers);
  tables->IsComplete = stop == StopRequest::None;
  return {tables->IsComplete ? RunOutcome::Finished : RunOutcome::Cancelled, std::move(tables)};
}

}  // namespace

RunResult LoadKeys(const RunPlan& plan, const Services& services, RunObserver& observer) {
  const auto startTime = std::chrono::steady_clock::now();
  RunResult result;
  try {
    result = Analyse(plan, services, observer);
  } catch (const RunFailure& failure) {
    services.User.Message(failure.what());
  }
  result.Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - startTime);
  return result;
}

std::string ElapsedTimeText(std::chrono::milliseconds elapsed) {
  const std::chrono::hh_mm_ss time(elapsed);
  return " Elapsed Time " + ZeroPadded(time.minutes().count(), 2) + " min " +
         ZeroPadded(time.seconds().count(), 2) + " secs";
}

void TrimFile(const RunPlan& plan, const Services& services) {
  std::string source;
  if (ReadFile(plan.FilePaths.front(), source)) {
    return services.User.Message("Cannot access file " + plan.FilePaths.front().string());
  }

  const LanguageSyntax syntax;
  const SwitchScope switches = StartingSwitches(plan);
  Conditions conditions(switches, syntax, &services.User);
  std::string trimmed;
  try {
    for (std::string_view rest = source; !rest.empty();) {
      const std::string_view line = TrimRight(TakeLine(rest));
      const bool wanted = plan.Options.ListSkipped || !line.empty();
      if (conditions.Classify(line) == LineKind::Active && wanted) trimmed.append(line) += CrLf;
    }
  } catch (const NestingError& error) {
    return services.User.Message(error.Message());
  }

  const Path output = services.ProgramFolder / "QLRModule.txt";
  if (const std::error_code error = WriteFile(output, trimmed)) {
    services.User.Message(output.string() + "\r\n" + error.message());
  } else if (conditions.ConditionCount() == 0) {
    services.User.Message("No conditions processed");
  } else {
    EditFile(services, output);
  }
}

}  // namespace quilmar

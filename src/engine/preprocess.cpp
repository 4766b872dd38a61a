/*
 * Gathers the compile switches of a run's files and project into a plan, and keeps the texts read
 * on the way for the run to take. Workers stamp and read the files, while the calling thread alone
 * assigns switches, one file after another, so that results and messages do not depend on which
 * read ends first. The plan leaves with two equal switch tables, of which the user may then change
 * one. Deriving the switches for a module's start compares the two to find those changes.
 */
#include "engine/preprocess.h"

#include <utility>

#include "core/evaluator.h"
#include "core/ordered_work.h"
#include "engine/located_prompts.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/ini_file.h"
#include "platform/text.h"

namespace quilmar {
namespace {

void StoreIncludeOptions(const RunOptions& options, Settings& settings) {
  settings.Update([&](IniFile& ini) {
    const auto store = [&](std::string_view key, bool on) {
      ini.Set(StartupSection, key, on ? "1" : "0");
    };
    store("OneLetter", options.DoOneLetter);
    store("Literals", options.DoLiterals);
    // Stored the other way round: skipping the form definitions writes "0" here.
    store("Comments", !options.SkipFormDefs);
    store("Blanks", options.ListSkipped);
  });
}

/// A #Const line of a file: its number from 1, and the assignment after the directive.
struct ConstLine {
  int Number = 0;
  std::string Assignment;
};

/// What the scan of the compiler options takes from one file.
struct ScannedFile {
  bool Missing = false;
  std::error_code ReadError;
  std::size_t Size = 0;
  std::vector<ConstLine> Constants;
};

ScannedFile ScanFile(const Path& path, KeptText& kept) {
  constexpr std::string_view Directive = "#Const ";
  ScannedFile scanned;
  scanned.Missing = !FileExists(path);
  if (scanned.Missing) return scanned;
  std::string& bytes = kept.Bytes;
  scanned.ReadError = ReadFile(path, bytes, kept.Stamp);
  if (scanned.ReadError) return scanned;
  scanned.Size = bytes.size();
  // A file whose size no longer fits its stamp stays marked as not whole, which makes the pre-scan
  // read it again instead of taking these bytes.
  kept.Whole = std::cmp_equal(bytes.size(), kept.Stamp.Size);
  std::string_view text = bytes;
  for (int lineNumber = 1; !text.empty(); ++lineNumber) {
    const std::string_view line = TrimLeft(TakeLine(text));
    // Indentation and case do not matter: "  #const DEBUG = 1" yields "DEBUG = 1".
    if (line.starts_with('#') && StartsWithNoCase(line, Directive)) {
      scanned.Constants.push_back({lineNumber, std::string(line.substr(Directive.size()))});
    }
  }
  return scanned;
}

/// Assigns the file's own constants, and then the project's, which take precedence.
void ProcessCC(const ScannedFile& scanned, const Path& path, RunPlan& plan, Prompts& prompts) {
  LocatedPrompts located(prompts);
  located.SetFile(path);
  for (const ConstLine& constant : scanned.Constants) {
    located.SetLine(constant.Number);
    AssignSymbol(plan.CondSymbols, constant.Assignment, located);
  }
  // Repeated after each file, so that a file's constant cannot outlast the project's of the same
  // name: with DEBUG = 0 in the project, a file's DEBUG = 1 ends as 0 again. These have no line in
  // the file, hence the plain prompts.
  for (const std::string& assignment : plan.Project.CondCompList) {
    AssignSymbol(plan.CondSymbols, assignment, prompts);
  }
}

void AssignPlatform(CSymbolTable& symbols, Prompts& prompts) {
  // Both names are looked up before anything is assigned, since the first assignment would make
  // Win32 exist and so suppress the second. With neither defined, Win32 becomes True and Win16
  // False.
  const bool hasWin32 = symbols.Exists("Win32");
  const bool hasWin16 = symbols.Exists("Win16");
  if (hasWin32 || !hasWin16) AssignSymbol(symbols, "Win32 = True", prompts);
  if (!hasWin32) AssignSymbol(symbols, "Win16 = False", prompts);
}

/// Workers read the files; the switches are assigned in file order, as the messages are given.
bool ScanFiles(RunPlan& plan, Prompts& prompts, RunObserver& observer) {
  const auto count = static_cast<int>(plan.FilePaths.size());
  std::vector<ScannedFile> scans(count);
  plan.Texts = std::make_shared<std::vector<KeptText>>(count);
  std::vector<KeptText>& texts = *plan.Texts;
  // The texts come from this thread's heap, in large pages, and stay as long as the listing that
  // shows them. Only the sizes are looked up, and the pages provided, on the workers.
  {
    std::vector<std::optional<FileStamp>> stamps(count);
    OrderedWork stamping(count, plan.Workers, [&](int file, const std::atomic<bool>& /*stopped*/) {
      stamps[file] = StampOf(plan.FilePaths[file]);
    });
    std::size_t total = 0;
    for (int file = 0; file < count; ++file) {
      stamping.Await(file);
      // A file without a stamp adds nothing here and gets no room below; the loop over the scans
      // reports it if it is missing. The extra byte has to match the one reserved for each text.
      if (stamps[file]) total += static_cast<std::size_t>(stamps[file]->Size) + 1;
    }
    ProvideSideBySide(ExpectAllocations(total), plan.Workers);
    for (int file = 0; file < count; ++file) {
      if (stamps[file]) texts[file].Bytes.reserve(static_cast<std::size_t>(stamps[file]->Size) + 1);
    }
  }
  OrderedWork work(count, plan.Workers, [&](int file, const std::atomic<bool>& /*stopped*/) {
    scans[file] = ScanFile(plan.FilePaths[file], texts[file]);
  });
  for (int file = 0; file < count; ++file) {
    // The worker may still be filling this file's scan until the wait returns. Waiting in file
    // order also means that the first bad file in the list is the one reported, even if a later
    // one failed sooner.
    work.Await(file);
    const Path& path = plan.FilePaths[file];
    const ScannedFile& scanned = scans[file];
    if (scanned.Missing) {
      prompts.Message("FileStatsSave Failed for " + path.string() + " - aborting run");
      return false;
    }
    if (scanned.ReadError) {
      prompts.Message("Cannot access file " + path.string());
      return false;
    }
    plan.TotalBytes += static_cast<std::int64_t>(scanned.Size);
    plan.FileSizes.push_back(scanned.Size);
    observer.Status("Scanning Compiler options:" + FileNameOf(path));
    ProcessCC(scanned, path, plan, prompts);
  }
  return true;
}

}  // namespace

std::optional<RunPlan> Process(std::vector<Path> files, const ProjectInfo& project,
                               const RunOptions& options, const Services& services,
                               RunObserver& observer) {
  if (files.empty()) {
    services.User.Message("Select which files to process from the list first");
    return std::nullopt;
  }
  observer.Status("Pre-processing...");
  StoreIncludeOptions(options, services.Ini);

  RunPlan plan{std::move(files), project, options};
  // These come before the scan because a file's constant may use them: "DEBUG = True" then
  // evaluates to -1.
  AssignSymbol(plan.CondSymbols, "True = -1", services.User);
  AssignSymbol(plan.CondSymbols, "False = 0", services.User);
  const bool scanned = ScanFiles(plan, services.User, observer);
  observer.Status("");
  if (!scanned) return std::nullopt;
  AssignPlatform(plan.CondSymbols, services.User);
  // Copied only after the platform switches are in. Otherwise they would look like the user's
  // additions and end up among the fixed names.
  plan.Collected = plan.CondSymbols;
  return plan;
}

void AssignSymbol(CSymbolTable& symbols, std::string_view text, Prompts& prompts) {
  if (const std::optional<SwitchAssignment> assignment = ParseAssignment(text)) {
    // The value is worked out once, from the symbols as they stand now, so a switch that refers to
    // another must be assigned after it.
    symbols.Assign(assignment->Name, CEval(symbols, prompts).Calculate(assignment->Expression),
                   assignment->Expression);
  }
}

// Builds the table afresh instead of copying the plan's, because that one also holds constants
// which single files define for themselves.
SwitchScope StartingSwitches(const RunPlan& plan) {
  SwitchScope scope;
  // The user has seen any faults of these expressions already.
  const auto assign = [&](std::string_view text) {
    if (const std::optional<SwitchAssignment> assignment = ParseAssignment(text)) {
      scope.Start.Assign(assignment->Name, CEval(scope.Start).Calculate(assignment->Expression),
                         assignment->Expression);
    }
  };
  assign("True = -1");
  assign("False = 0");
  for (const std::string& assignment : plan.Project.CondCompList) assign(assignment);
  for (const char* platform : {"Win32", "Win16"}) {
    if (const std::optional<int> index = plan.Collected.ItemIndex(platform)) {
      scope.Start.Assign(platform, plan.Collected.Value(*index), plan.Collected.Text(*index));
    }
  }
  // What the user changed on the switch page, or added there, holds everywhere.
  for (int index = 0; index < plan.CondSymbols.Count(); ++index) {
    const std::string& name = plan.CondSymbols.Item(index);
    const double value = plan.CondSymbols.Value(index);
    const std::optional<int> collected = plan.Collected.ItemIndex(name);
    // Values are compared, not texts: rewriting "1" as "2 - 1" is no change. A file's own constant
    // that the user left alone is passed over here and so stays out of the other modules; one
    // changed from 1 to 0 is assigned and fixed.
    if (collected && plan.Collected.Value(*collected) == value) continue;
    scope.Start.Assign(name, value, plan.CondSymbols.Text(index));
    scope.Fixed.push_back(name);
  }
  return scope;
}

}  // namespace quilmar

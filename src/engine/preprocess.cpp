#include "engine/preprocess.h"

#include "core/evaluator.h"
#include "engine/located_prompts.h"
#include "platform/files.h"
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
    store("Comments", !options.SkipFormDefs);
    store("Blanks", options.ListSkipped);
  });
}

/// Assigns the file's own constants, and then the project's, which take precedence.
void ProcessCC(std::string_view text, const Path& path, RunPlan& plan, Prompts& prompts) {
  constexpr std::string_view Directive = "#Const ";
  LocatedPrompts located(prompts);
  located.SetFile(path);
  for (int lineNumber = 1; !text.empty(); ++lineNumber) {
    const std::string_view line = TrimLeft(TakeLine(text));
    if (line.starts_with('#') && StartsWithNoCase(line, Directive)) {
      located.SetLine(lineNumber);
      AssignSymbol(plan.CondSymbols, line.substr(Directive.size()), located);
    }
  }
  for (const std::string& assignment : plan.Project.CondCompList) {
    AssignSymbol(plan.CondSymbols, assignment, prompts);
  }
}

void AssignPlatform(CSymbolTable& symbols, Prompts& prompts) {
  const bool hasWin32 = symbols.Exists("Win32");
  const bool hasWin16 = symbols.Exists("Win16");
  if (hasWin32 || !hasWin16) AssignSymbol(symbols, "Win32 = True", prompts);
  if (!hasWin32) AssignSymbol(symbols, "Win16 = False", prompts);
}

bool ScanFiles(RunPlan& plan, Prompts& prompts, RunObserver& observer) {
  std::string text;
  for (const Path& path : plan.FilePaths) {
    if (!FileExists(path)) {
      prompts.Message("FileStatsSave Failed for " + path.string() + " - aborting run");
      return false;
    }
    if (ReadFile(path, text)) {
      prompts.Message("Cannot access file " + path.string());
      return false;
    }
    plan.TotalBytes += std::ssize(text);
    plan.FileSizes.push_back(text.size());
    observer.Status("Scanning Compiler options:" + FileNameOf(path));
    ProcessCC(text, path, plan, prompts);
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
  AssignSymbol(plan.CondSymbols, "True = -1", services.User);
  AssignSymbol(plan.CondSymbols, "False = 0", services.User);
  const bool scanned = ScanFiles(plan, services.User, observer);
  observer.Status("");
  if (!scanned) return std::nullopt;
  AssignPlatform(plan.CondSymbols, services.User);
  plan.Collected = plan.CondSymbols;
  return plan;
}

void AssignSymbol(CSymbolTable& symbols, std::string_view text, Prompts& prompts) {
  if (const std::optional<SwitchAssignment> assignment = ParseAssignment(text)) {
    symbols.Assign(assignment->Name, CEval(symbols, prompts).Calculate(assignment->Expression),
                   assignment->Expression);
  }
}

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
    if (collected && plan.Collected.Value(*collected) == value) continue;
    scope.Start.Assign(name, value, plan.CondSymbols.Text(index));
    scope.Fixed.push_back(name);
  }
  return scope;
}

}  // namespace quilmar

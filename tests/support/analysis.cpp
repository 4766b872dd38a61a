/*
 * Takes source texts or a project file through both stages of a run, first a plan and then the
 * tables. A stage that fails throws with the last message the user was shown, so tests need not
 * check each step.
 */
#include "support/analysis.h"

#include <stdexcept>

namespace quilmar {

SourceFile Module(const std::string& fileName, const std::string& code) {
  // "Main.bas" gets the header name "Main".
  return {fileName, "Attribute VB_Name = \"" + Path(fileName).stem().string() + "\"\n" + code};
}

RunOptions FullOptions() {
  return {.OpLevel = Level::Intensive,
          .DoOneLetter = true,
          .DoLiterals = true,
          .CurrentLanguage = "Visual Basic"};
}

Path ExampleProject() { return SourceFolder() / "examples/Library.vbp"; }

RunPlan Analysis::Plan(const std::vector<SourceFile>& files) {
  std::vector<Path> paths;
  paths.reserve(files.size());
  for (const SourceFile& file : files) paths.push_back(Work.Write(file.Name, file.Text));
  return PlanFor(std::move(paths));
}

RunTables& Analysis::Analyse(const std::vector<SourceFile>& files) { return Run(Plan(files)); }

RunTables& Analysis::AnalyseProject(const Path& project) {
  // Clears what an earlier project left, since the plan is made with whatever Project holds.
  Project = {};
  return Run(PlanFor(ReadProjectFile(project, Project, User)));
}

Path Analysis::CopyExample() const {
  // Copies the whole examples folder, so a test can change the files without touching the
  // originals.
  std::filesystem::copy(ExampleProject().parent_path(), Work.Root(),
                        std::filesystem::copy_options::recursive);
  return Work / ExampleProject().filename();
}

RunPlan Analysis::PlanFor(std::vector<Path> paths) {
  RunObserver unseen;
  std::optional<RunPlan> plan = Process(std::move(paths), Project, Options, All, unseen);
  if (!plan) throw std::runtime_error("the pre-processing failed: " + User.Messages.back());
  return std::move(*plan);
}

RunTables& Analysis::Run(const RunPlan& plan) {
  RunObserver unseen;
  // Replaces the tables of the run before, so references returned earlier are no longer valid.
  Tables = LoadKeys(plan, All, unseen).Tables;
  if (!Tables) throw std::runtime_error("the run failed: " + User.Messages.back());
  return *Tables;
}

}  // namespace quilmar

/// Runs the engine over source texts, for the tests of everything that reads its tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/run_driver.h"
#include "support/sandbox.h"

namespace quilmar {

struct SourceFile {
  std::string Name;
  std::string Text;
};

/// A module's text under the header that gives it its name.
SourceFile Module(const std::string& fileName, const std::string& code);

/// The intensive level with one-letter names and literals.
RunOptions FullOptions();

/// examples/Library.vbp.
Path ExampleProject();

/// A sandbox in which runs are made with the shipped settings. A run that fails throws.
struct Analysis : Sandbox {
  RunOptions Options = FullOptions();
  ProjectInfo Project;
  std::unique_ptr<RunTables> Tables;

  /// Writes the files into `Work` and pre-processes them.
  RunPlan Plan(const std::vector<SourceFile>& files);

  RunTables& Analyse(const std::vector<SourceFile>& files);
  RunTables& AnalyseProject(const Path& project);

  /// Copies the example project into `Work` and returns its project file.
  Path CopyExample() const;

 private:
  RunPlan PlanFor(std::vector<Path> paths);
  RunTables& Run(const RunPlan& plan);
};

}  // namespace quilmar

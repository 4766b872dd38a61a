/// Gives what the scan of one module recorded its numbers in the run's tables.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/module_scan.h"
#include "engine/pass_trace.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Takes a module's scan line by line, as the parse comes to each line, so that a parse that
/// stops within the module enters just what its lines so far recorded. It numbers new elements and
/// names in the order in which the scanners met them, as if they had recorded straight into the
/// tables, and gives each definition its element and name; the `ModuleWriter` gives each
/// occurrence and definition its place and enters them.
class ModuleEntry {
 public:
  /// The module's listed lines begin at `start`. The reading and the scan have to outlive it;
  /// `numbers` are filled for the writer. The names of `projects` that the modules define
  /// variables of go to `definedProjects`, by their numbers there.
  ModuleEntry(RunTables& tables, PassTrace& trace, ModuleIndex module, const ModuleReading& reading,
              const ModuleScan& scan, LineIndex start, ScanNumbers& numbers,
              const NameFacts& projects, std::vector<int>& definedProjects);

  /// Enters the steps of the scan's next entry of `Lines`: the start of the module, one of its
  /// lines, or its end. Throws what the scanners threw there.
  void EnterLine();

  /// The steps entered so far.
  std::uint32_t StepsEntered() const { return LastEntered().StepsEnd; }

 private:
  /// The entry of `Lines` entered last, or none yet.
  ScannedLine LastEntered() const {
    return nextLine_ == 0 ? ScannedLine{} : scan_.Lines[nextLine_ - 1];
  }
  ElementId ElementOf(int slot);
  void EnterDefinition(const ScannedDefinition& scanned);
  void EnterName(const ScannedName& scanned);
  void EnterRoutine(const ScannedRoutine& scanned);

  RunTables& tables_;
  PassTrace& trace_;
  const ModuleReading& reading_;
  const ModuleScan& scan_;
  ScanNumbers& numbers_;
  const NameFacts& projects_;
  std::vector<int>& definedProjects_;
  std::size_t nextLine_ = 0;
  std::size_t nextEntry_ = 0;
};

}  // namespace quilmar

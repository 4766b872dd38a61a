/// Carries out the browser's commands that change source files, for one run's results.
#pragma once

#include "cleanup/clean_phase.h"
#include "cleanup/file_operations.h"
#include "cleanup/remover.h"

namespace quilmar {

class ResultsBrowser;

class SourceCleanup {
 public:
  /// `browser` shows `tables`. Both must outlive this object.
  SourceCleanup(RunTables& tables, ResultsBrowser& browser, const Services& services);

  void RemoveFromFile();
  void RemoveAllFromFile();

  /// Turns the browser into the clean-file phase, which its clean-up ends.
  void GotoPhase3();
  void CleanThisFile(const CleanRequest& request);

 private:
  ResultsBrowser& browser_;
  DiskOperations disk_;
  Remover remover_;
  CleanPhase cleanPhase_;
};

}  // namespace quilmar

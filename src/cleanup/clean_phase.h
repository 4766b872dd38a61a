/// The clean-file phase, which offers each file's unreferenced definitions and removes them at
/// once.
#pragma once

#include <vector>

#include "browser/clean_files.h"
#include "cleanup/remove_defs.h"
#include "core/progress.h"
#include "core/services.h"

namespace quilmar {

class CleanPhase {
 public:
  CleanPhase(const RunTables& tables, const Services& services)
      : tables_(tables), services_(services) {}

  /// Collects every file's routines and unreferenced definitions, for the browser to show.
  std::vector<CleanFile> BuildTable(Progress& progress);

  /// "Clean this file". Tells whether the file is done with and leaves the file combo.
  bool Clean(const CleanRequest& request) const;

 private:
  /// The definitions of one name under one category.
  using UnrefItem = std::vector<UnrefDef>;

  void Collect(const Screening& screening, const Criteria& criteria);
  CleanFile Describe(ModuleIndex module) const;
  bool Reload(const CleanRequest& request) const;

  const RunTables& tables_;
  const Services& services_;
  /// By module, in the order of `CleanFile::Items`.
  std::vector<std::vector<UnrefItem>> unrefDefs_;
};

}  // namespace quilmar

/// The browser during the clean-file phase: one file at a time, with its unreferenced definitions.
#pragma once

#include <optional>
#include <vector>

#include <QObject>

#include "browser/clean_files.h"
#include "browser/ui/panels.h"

namespace quilmar {

/// Answers the panels' signals for as long as it lives, and leaves them as it found them.
class CleanView : public QObject {
  Q_OBJECT

 public:
  CleanView(const RunTables& tables, std::vector<CleanFile> files, Panels panels, Prompts& user);
  ~CleanView() override;

  std::optional<ModuleIndex> Module() const;

  /// Takes a file out of the combo and goes on to the first one left.
  void Drop(ModuleIndex module);

 signals:
  void CleanRequested(const quilmar::CleanRequest& request);

 private:
  void ShowFirstFile();
  void ShowFile(std::optional<ModuleIndex> module);
  void ShowDefinitions(const ListEntry& entry);
  void RequestCleaning();

  const RunTables& tables_;
  std::vector<CleanFile> files_;
  Panels panels_;
  Prompts& user_;
  /// The file on show, and its text as it was read from the disk.
  const CleanFile* file_ = nullptr;
  clsAnsiBuffer text_;
};

}  // namespace quilmar

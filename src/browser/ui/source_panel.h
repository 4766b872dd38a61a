/// The panel that shows the source, and above it the file and routine in which it stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "browser/clean_files.h"
#include "browser/ui/stretch_picture.h"
#include "engine/run_tables.h"

class QLabel;

namespace quilmar {

class BufferView;
class ChoiceCombo;

class SourcePanel : public CStretchPicture {
  Q_OBJECT

 public:
  explicit SourcePanel(QWidget* parent);

  BufferView& View() const { return *listing_; }

  /// Shows a run's listing. The tables must stay until something else is shown, or `Close`.
  void Open(const RunTables& tables);

  /// Shows one file's own text, under the same condition, in place of the listing.
  void OpenFile(const QString& name, const CleanFile& file, const clsAnsiBuffer& text);

  /// Shows loose lines that belong to no file or routine.
  void OpenLines(const std::vector<std::string>& lines);

  void Close();

  /// Selects a line and brings it to the top, as far as the view scrolls.
  void GoToLine(LineIndex line);
  void GoToRoutine(RoutineSlot slot);

  void SetCaption(const QString& caption);

  /// The view has the panel to itself, and nothing follows it.
  void SetListingMode(bool on);

 signals:
  void ModuleChosen();

 private:
  void GoToModule(ModuleIndex module);
  /// Makes the two combos name the file and the routine of this line.
  void ShowPlace(LineIndex line);

  QLabel* caption_;
  ChoiceCombo* cboMod_;
  ChoiceCombo* cboSubs_;
  BufferView* listing_;
  const RunTables* tables_ = nullptr;
  /// Where the routines of the text on show begin.
  std::vector<LineIndex> routineStarts_;
  clsAnsiBuffer looseLines_;
  bool listingMode_ = false;
};

}  // namespace quilmar

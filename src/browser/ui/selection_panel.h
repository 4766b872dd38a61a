/// The panel in which the user chooses a category, a scope and a name.
#pragma once

#include <optional>
#include <vector>

#include "browser/criteria.h"
#include "browser/selectors.h"
#include "browser/ui/stretch_picture.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quilmar {

class ChoiceCombo;
class ElementList;
class FindBox;

/// Its signals come from the user only.
class SelectionPanel : public CStretchPicture {
  Q_OBJECT

 public:
  explicit SelectionPanel(QWidget* parent);

  ElementList& List() const { return *elementList_; }
  FindBox& Find() const { return *findBox_; }
  ChoiceCombo& Files() const { return *fileCombo_; }

  /// Offers the categories and the files of a run.
  void Open(const RunTables& tables);

  /// Offers the routines of the chosen file, if there is one.
  void OfferRoutines(const RunTables& tables, std::optional<ModuleIndex> module);

  /// Brings the category and the two boxes into line with the criteria.
  void ShowCriteria(const Criteria& criteria, Level level);

  bool UnreferencedTicked() const;

  /// A caption takes the place of the category combo; an empty one gives it back.
  void SetCaption(const QString& caption);

  /// Leaves only the file combo, the find box, the clean button and the list.
  void SetCleanMode(bool on);

 signals:
  void CategoryChosen(quilmar::Category category);
  void FileChosen(std::optional<quilmar::ModuleIndex> module);
  void RoutineChosen(std::optional<quilmar::RoutineSlot> slot);
  void UnreferencedClicked(bool ticked);
  void DuplicatesClicked(bool ticked);
  void CleanClicked();

 private:
  void AddCombos();
  void AddBoxes();
  void AddList();
  QLabel* AddLabel(const char* name, const char* text, QWidget* buddy);

  ChoiceCombo* categoryCombo_ = nullptr;
  ChoiceCombo* fileCombo_ = nullptr;
  ChoiceCombo* routineCombo_ = nullptr;
  QCheckBox* unreferencedBox_ = nullptr;
  QCheckBox* duplicatesBox_ = nullptr;
  QPushButton* cmdClean_ = nullptr;
  FindBox* findBox_ = nullptr;
  ElementList* elementList_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* categoryLabel_ = nullptr;
  QLabel* fileLabel_ = nullptr;
  QLabel* routineLabel_ = nullptr;
  QLabel* lblFind_ = nullptr;
};

}  // namespace quilmar

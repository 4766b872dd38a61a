/// The browser's usual way of working: from criteria to names, to references, to the source.
#pragma once

#include <optional>
#include <string>

#include <QObject>

#include "browser/criteria.h"
#include "browser/screening.h"
#include "browser/ui/panels.h"

namespace quilmar {

/// Answers the panels' signals for as long as it lives, and holds the user's choices.
class CrossReferenceView : public QObject {
  Q_OBJECT

 public:
  CrossReferenceView(const RunTables& tables, std::string projectFile, Panels panels);

  const Criteria& Choices() const { return criteria_; }

  /// Fills the list by the present choices and goes to its first entry.
  void Screen();

 signals:
  /// The list has been filled. `removable` is whether to offer taking its entries out of the file.
  void Screened(const QString& caption, bool removable);
  /// The grid has been filled for an element.
  void ElementShown();

 private:
  void OnCategoryChosen(Category category);
  void OnFileChosen(std::optional<ModuleIndex> module);
  void OnRoutineChosen(std::optional<RoutineSlot> slot);
  void OnUnreferencedClicked(bool ticked);
  void OnDuplicatesClicked(bool ticked);
  void OnViewChosen(RefView view);

  void FillList();
  void Announce(const Criteria& described, bool removable);
  void ShowReferences();

  const RunTables& tables_;
  std::string projectFile_;
  Panels panels_;
  Screening screening_;
  Criteria criteria_;
};

}  // namespace quilmar

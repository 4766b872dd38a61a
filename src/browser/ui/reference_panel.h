/// The panel that shows the references of the chosen name.
#pragma once

#include <string>

#include "browser/browser_settings.h"
#include "browser/ui/stretch_picture.h"
#include "platform/prompts.h"

class QLabel;
class QPushButton;

namespace quilmar {

class ChoiceCombo;
class ElementList;
class FindBox;
class ReferenceGrid;

/// The items of the grid's options menu.
enum class GridOption { RoutineOffsets, RoutineNames, RoutineTypes, ModuleName };

class ReferencePanel : public CStretchPicture {
  Q_OBJECT

 public:
  /// It keeps the grid's share of `settings` up to date, and shows references for `list`.
  ReferencePanel(BrowserSettings& settings, ElementList& list, Prompts& user, QWidget* parent);

  ReferenceGrid& Grid() const { return *grid_; }
  FindBox& Item() const { return *itemBox_; }

  /// Empties the grid and gives it the standard columns.
  void Reset();

  /// Shows the criteria's view in the combo, which stays disabled while a box dictates the view.
  void ShowCriteria(const Criteria& criteria, bool dictated);
  void HideViewControls();

  /// The combo's text; empty on "All References".
  std::string ViewText() const;

  /// Fills the grid for the list's current entry, if there is one, and goes to its first row.
  void ShowReferences(const RunTables& tables, const Criteria& criteria);
  void ShowCommentLines(const RunTables& tables, const Scope& scope);
  void ShowNoMatches();
  /// Says at once that a summary is still to come.
  void ShowWorking();
  void SetSummary(const std::string& text);

  void Toggle(GridOption option);
  void ToggleMerge(int column);

  /// Gives the columns their standard widths.
  void ResetWidths();
  /// The line column is wider while the selection panel is hidden.
  void FitLineColumn();
  /// The zoom button names what a click does to the panels as they are now.
  void ShowZoom();

 signals:
  void ViewChosen(quilmar::RefView view);
  /// Asks for `ShowReferences`, because the grid's options have changed.
  void RefillRequested();
  /// The zoom button asks for both side panels to be hidden, or both shown.
  void ZoomChanged(bool zoomIn);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddViewCombo();
  void AddButtons();
  bool HasReferenceColumns() const;
  void OnViewActivated();
  void Filter();
  void ToggleContextView();
  void RefillInPlace();

  BrowserSettings& settings_;
  ElementList& list_;
  Prompts& user_;
  FindBox* itemBox_ = nullptr;
  ChoiceCombo* viewCombo_ = nullptr;
  QPushButton* textToggle_ = nullptr;
  QPushButton* zoomButton_ = nullptr;
  QLabel* gridSummary_ = nullptr;
  ReferenceGrid* grid_ = nullptr;
  /// Set while a refill is to leave the source view where it is.
  bool keepGridPosition_ = false;
};

}  // namespace quilmar

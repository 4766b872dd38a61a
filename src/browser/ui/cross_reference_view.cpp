/*
 * Turns the user's choices in the panels into `criteria_` and keeps the list, the grid and the
 * caption in line with it. Each handler changes its part of the criteria; all but the one for a
 * view then refill the list through `FillList` and end in `Announce`, which sends out the caption
 * and sees that an entry is chosen. A chosen entry, a new view or a refill request leads to
 * `ShowReferences`, which leaves the list alone. The constructor only connects, so the first list
 * waits for `Screen` or a user's choice.
 */
#include "browser/ui/cross_reference_view.h"

#include <utility>

#include "browser/captions.h"
#include "browser/ui/choice_combo.h"
#include "browser/ui/element_list.h"
#include "browser/ui/find_box.h"
#include "browser/ui/reference_grid.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/strings.h"

namespace quilmar {

CrossReferenceView::CrossReferenceView(const RunTables& tables, std::string projectFile,
                                       Panels panels)
    : tables_(tables), projectFile_(std::move(projectFile)), panels_(panels), screening_(tables) {
  SelectionPanel* selection = &panels.Selection;
  // The combo may already have a file chosen, so the scope starts from it.
  criteria_.Scope.SelModule = selection->Files().Value();
  selection->OfferRoutines(tables, criteria_.Scope.SelModule);

  using Self = CrossReferenceView;
  connect(selection, &SelectionPanel::CategoryChosen, this, &Self::OnCategoryChosen);
  connect(selection, &SelectionPanel::FileChosen, this, &Self::OnFileChosen);
  connect(selection, &SelectionPanel::RoutineChosen, this, &Self::OnRoutineChosen);
  connect(selection, &SelectionPanel::UnreferencedClicked, this, &Self::OnUnreferencedClicked);
  connect(selection, &SelectionPanel::DuplicatesClicked, this, &Self::OnDuplicatesClicked);
  connect(&selection->List(), &ElementList::EntryChosen, this, &Self::ShowReferences);
  connect(&panels.Reference, &ReferencePanel::ViewChosen, this, &Self::OnViewChosen);
  connect(&panels.Reference, &ReferencePanel::RefillRequested, this, &Self::ShowReferences);
}

void CrossReferenceView::Screen() {
  FillList();
  // Removal needs both the ticked box and a category whose names can be removed.
  Announce(criteria_,
           panels_.Selection.UnreferencedTicked() && IsRemovable(criteria_.CategoryCode));
}

void CrossReferenceView::OnCategoryChosen(Category category) {
  criteria_.CategoryCode = category;
  Screen();
}

// After a change of file the caption counts plain names, and removal is offered in any category.
void CrossReferenceView::OnFileChosen(std::optional<ModuleIndex> module) {
  // Replacing the whole scope also drops the chosen routine, which may not lie in the new file.
  criteria_.Scope = {.SelModule = module};
  panels_.Selection.OfferRoutines(tables_, module);
  FillList();
  // Changed in a copy, so that `criteria_` keeps the duplicates view for the next refill.
  Criteria described = criteria_;
  described.DuplicatesView = false;
  Announce(described, panels_.Selection.UnreferencedTicked());
}

void CrossReferenceView::OnRoutineChosen(std::optional<RoutineSlot> slot) {
  criteria_.Scope.SelRoutine = slot;
  if (slot) panels_.Source.GoToRoutine(*slot);
  Screen();
}

void CrossReferenceView::OnUnreferencedClicked(bool ticked) {
  // Both tick boxes write to `View`, so each handler also settles the duplicates flag. Unticking
  // either one returns to all references.
  criteria_.View = ticked ? RefView::UnreferencedDefinitions : RefView::AllReferences;
  criteria_.DuplicatesView = false;
  Screen();
}

void CrossReferenceView::OnDuplicatesClicked(bool ticked) {
  criteria_.View = ticked ? RefView::Definitions : RefView::AllReferences;
  criteria_.DuplicatesView = ticked;
  Screen();
}

// The list stays as it is, so that the user can look at one name in several views.
void CrossReferenceView::OnViewChosen(RefView view) {
  criteria_.View = view;
  ShowReferences();
}

void CrossReferenceView::FillList() {
  // Named, so that it lasts until the method returns; a temporary would end at once.
  const Hourglass hourglass;
  // Comes first, since both panels and the screening read the criteria it may change.
  criteria_.DropIdleViews();
  SelectionPanel& selection = panels_.Selection;
  selection.ShowCriteria(criteria_, tables_.Options.OpLevel);
  panels_.Reference.ShowCriteria(criteria_,
                                 selection.UnreferencedTicked() || criteria_.DuplicatesView);
  selection.List().SetEntries(screening_.ScreenEntries(criteria_));
  // Comment lines give no entries, so they are tested for before the empty list, which would
  // otherwise be shown as no matches.
  if (criteria_.CategoryCode == Category::CommentLines) {
    panels_.Reference.ShowCommentLines(tables_, criteria_.Scope);
  } else if (selection.List().Entries().empty()) {
    panels_.Reference.ShowNoMatches();
  }
}

/// Tells of the new list and hands it to the user.
void CrossReferenceView::Announce(const Criteria& described, bool removable) {
  ElementList& list = panels_.Selection.List();
  // The list is empty for comment lines, so their number is taken from the grid, which `FillList`
  // must have filled by now.
  const int count = described.CategoryCode == Category::CommentLines
                        ? panels_.Reference.Grid().Grid().ListCount()
                        : static_cast<int>(list.Entries().size());
  emit Screened(FromUtf8(ListCaption(tables_, described, count, projectFile_)), removable);
  panels_.Selection.Find().ListRefilled();
  // An entry that is already current is left so; index 0 is chosen only when there is none.
  if (!list.ListIndex()) list.Choose(0);
  panels_.Selection.Find().Begin();
}

void CrossReferenceView::ShowReferences() {
  panels_.Reference.ShowReferences(tables_, criteria_);
  if (!criteria_.KeywordView()) emit ElementShown();
}

}  // namespace quilmar

/*
 * Shows the references of the list's current entry in a grid and lets the user narrow, toggle and
 * zoom them. The panel doesn't gather references on its own when an option changes: it writes the
 * new option to the shared settings and emits a signal, and the receiver comes back through
 * `ShowReferences`. The handlers restore row and scroll position right after emitting, so the
 * refill has to be finished by the time the signal returns. Methods that touch the standard
 * columns first check that the grid has them, since other fills may lay it out differently.
 */
#include "browser/ui/reference_panel.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "browser/captions.h"
#include "browser/ui/choice_combo.h"
#include "browser/ui/element_list.h"
#include "browser/ui/find_box.h"
#include "browser/ui/reference_grid.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

// The controls below are placed in this space: the buttons end at 335 + 65 = 400 and the grid at
// 48 + 252 = 300.
constexpr Extent Design{400, 300};
constexpr int Gap = 2;
// In twips. It stands in for `settings_.ColWidth3` while the selection panel is hidden and is not
// written to the settings.
constexpr int ZoomedColWidth3 = 8000;

/// The button names what a click switches to.
const char* ToggleCaption(const GridOptions& options) {
  return options.ContextView ? "Full &Text" : "Con&text";
}

void Flip(bool& flag) { flag = !flag; }

}  // namespace

ReferencePanel::ReferencePanel(BrowserSettings& settings, ElementList& list, Prompts& user,
                               QWidget* parent)
    : CStretchPicture("Panel2", Design, parent), settings_(settings), list_(list), user_(user) {
  Add(new QLabel("Item:"), "Label7", {2, 2, 26, FieldHeight}, "SkipResize");
  itemBox_ = Add(new FindBox(list), "txtFinds2", {30, 2, 100, FieldHeight}, "SkipResize");
  AddViewCombo();
  gridSummary_ = Add(new QLabel, "Label17", {2, 26, 330, FieldHeight}, "Top=26 FixLeft");
  gridSummary_->setTextFormat(Qt::PlainText);
  AddButtons();
  grid_ = Add(new ReferenceGrid, "fg3", {0, 48, Design.Width, 252}, "Top=48 MaxHeight MaxWid");
  // A width dragged while the selection panel is hidden is not kept, so `FitLineColumn` can bring
  // back the ordinary one when the panel returns.
  connect(grid_, &ReferenceGrid::ColumnDragged, this, [this](int column, int twips) {
    if (column == LineColumn && !settings_.Panels.HidePanel1) settings_.ColWidth3 = twips;
  });
  Reset();
}

void ReferencePanel::Reset() {
  grid_->Change([this](clsFlexGrid& grid) {
    grid = clsFlexGrid(ReferenceColumns(settings_.Grid, settings_.ColWidth3));
    // The column list is built without `MergeCol2`, so the user's merge choice has to be put on
    // the new grid afterwards.
    grid.SetMergeCol(RoutineColumn, settings_.MergeCol2);
  });
  SetSummary("References:");
}

// The choices depend on the category, so they are replaced before the view is selected among them.
void ReferencePanel::ShowCriteria(const Criteria& criteria, bool dictated) {
  std::vector<Choice> views;
  for (const RefView view : OfferedViews(criteria.CategoryCode)) {
    views.push_back({std::string(ViewCaption(view)), static_cast<int>(view)});
  }
  viewCombo_->SetChoices(views);
  viewCombo_->ShowValue(static_cast<int>(criteria.View));
  viewCombo_->setEnabled(!dictated);

  // Comment lines hide the combo but leave the text button visible and disabled; a keyword view
  // hides both.
  const bool comments = criteria.CategoryCode == Category::CommentLines;
  viewCombo_->setHidden(criteria.KeywordView() || comments);
  textToggle_->setHidden(criteria.KeywordView());
  textToggle_->setEnabled(!comments);
}

void ReferencePanel::HideViewControls() {
  viewCombo_->hide();
  textToggle_->hide();
}

std::string ReferencePanel::ViewText() const {
  const std::string text = ToAnsi(viewCombo_->currentText());
  return text == ViewCaption(RefView::AllReferences) ? std::string() : text;
}

void ReferencePanel::ShowReferences(const RunTables& tables, const Criteria& criteria) {
  const ListEntry* entry = list_.Current();
  // Without a current entry the old rows and summary stay as they are.
  if (entry == nullptr) return;
  const Hourglass hourglass;
  ShowWorking();
  grid_->Change(
      [&](clsFlexGrid& grid) { FillGrid(grid, tables, criteria, settings_.Grid, *entry); });
  // Outside a keyword view the entry must stand for an element, because its index goes straight
  // into `MemTable`. A keyword view skips that lookup and passes empty keepers.
  const Keepers keptBy =
      criteria.KeywordView() ? Keepers() : KeptBy(tables.MemTable[entry->AsElement()]);
  SetSummary(GridSummary(criteria.View, *entry, grid_->Grid().ListCount(), keptBy));
  // A typed filter has gone with the rows that it had left.
  viewCombo_->ShowCurrentText();
  // `Choose` raises `Selection`, which moves the source view. `ToggleContextView` sets the flag to
  // prevent that.
  if (!keepGridPosition_) grid_->Choose(0);
}

void ReferencePanel::ShowCommentLines(const RunTables& tables, const Scope& scope) {
  grid_->Change([&](clsFlexGrid& grid) { FillCommentLines(grid, tables, scope); });
  SetSummary(std::to_string(grid_->Grid().ListCount()) + " Comment lines found");
  grid_->Choose(0);
}

void ReferencePanel::ShowNoMatches() {
  grid_->Change(&clsFlexGrid::Clear);
  itemBox_->clear();
  SetSummary("No matches found");
}

void ReferencePanel::ShowWorking() {
  SetSummary("Working.....");
  // `setText` merely schedules a paint, which would wait until the long fill is over; `repaint`
  // draws the text now.
  gridSummary_->repaint();
}

void ReferencePanel::SetSummary(const std::string& text) { gridSummary_->setText(FromUtf8(text)); }

// The option is flipped first, because both the widths and the refill are worked out from the
// settings.
void ReferencePanel::Toggle(GridOption option) {
  if (!HasReferenceColumns()) return;
  GridOptions& options = settings_.Grid;
  switch (option) {
    case GridOption::RoutineOffsets:
      Flip(options.Compress);
      ResetWidths();
      break;
    case GridOption::RoutineNames:
      Flip(options.Enhance);
      // Width 0 hides the column without removing it, so column numbers stay the same.
      grid_->SetColWidth(RoutineColumn, options.Enhance ? RoutineColWidth : 0);
      break;
    case GridOption::RoutineTypes: Flip(options.EnhanceRoutine); break;
    case GridOption::ModuleName: Flip(options.EnhanceName); break;
  }
  RefillInPlace();
}

void ReferencePanel::ToggleMerge(int column) {
  if (!HasReferenceColumns() || (column != ModuleColumn && column != RoutineColumn)) return;
  grid_->Rearrange(
      [column](clsFlexGrid& grid) { grid.SetMergeCol(column, !grid.MergeCol(column)); });
  // Read back from the grid, so that toggling `ModuleColumn` stores the routine column's unchanged
  // flag.
  settings_.MergeCol2 = grid_->Grid().MergeCol(RoutineColumn);
  RefillInPlace();
}

void ReferencePanel::ResetWidths() {
  if (!HasReferenceColumns()) return;
  grid_->Rearrange([this](clsFlexGrid& grid) {
    // Fresh columns carry standard widths but not the present merge flags, so those are copied
    // over by column number before the set is replaced.
    std::vector<GridColumn> columns = ReferenceColumns(settings_.Grid, settings_.ColWidth3);
    for (int column = 0; column < grid.Cols(); ++column) {
      columns[column].Merge = grid.MergeCol(column);
    }
    grid.SetColumns(std::move(columns));
  });
}

void ReferencePanel::FitLineColumn() {
  if (!HasReferenceColumns()) return;
  grid_->SetColWidth(LineColumn,
                     settings_.Panels.HidePanel1 ? ZoomedColWidth3 : settings_.ColWidth3);
}

// The item box takes the room before the combo, and nothing may run into the buttons.
void ReferencePanel::resizeEvent(QResizeEvent* event) {
  // The base class handles the resize first; the positions read below are the ones it leaves. At
  // the design size the buttons' limit is 335 - 2 = 333, the item box ends at 132 - 2 = 130, and
  // the combo keeps its end at 332, being the smaller of 332 and 333.
  CStretchPicture::resizeEvent(event);
  const auto endAt = [](QWidget& control, int right) {
    control.resize(std::max(0, right - control.x()), control.height());
  };
  const int buttons = zoomButton_->x() - Gap;
  endAt(*itemBox_, viewCombo_->x() - Gap);
  endAt(*viewCombo_, std::min(viewCombo_->x() + viewCombo_->width(), buttons));
  endAt(*gridSummary_, buttons);
}

// Watches the combo. Return and the keypad's Enter start the filter and are swallowed, so the
// combo doesn't also treat them as a choice.
bool ReferencePanel::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  Filter();
  return true;
}

void ReferencePanel::AddViewCombo() {
  viewCombo_ =
      Add(new ChoiceCombo("type search text here and press  [Enter] or choose category from list"),
          "Combo2", {132, 2, 200, FieldHeight}, "Top=2");
  viewCombo_->installEventFilter(this);
  // `activated` comes from the user's choice and not from `ShowValue`, so `ShowCriteria` can set
  // the combo without starting a refill.
  connect(viewCombo_, &QComboBox::activated, this, [this] {
    OnViewActivated();
    list_.setFocus();
  });
  // Clearing the typed text by hand goes back to all references. `textEdited` is not raised by
  // text set in code, so `ShowValue` here doesn't call this again.
  connect(viewCombo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!text.isEmpty()) return;
    viewCombo_->ShowValue(static_cast<int>(RefView::AllReferences));
    OnViewActivated();
  });
}

void ReferencePanel::AddButtons() {
  textToggle_ = Add(new QPushButton(ToggleCaption(settings_.Grid)), "Command4",
                    {335, 2, 65, FieldHeight}, "Top=2 Width=65 AlignRight");
  textToggle_->setToolTip("Display References by context or full text");
  connect(textToggle_, &QPushButton::clicked, this, &ReferencePanel::ToggleContextView);

  zoomButton_ = Add(new QPushButton("&Zoom In"), "Command5", {335, 28, 65, FieldHeight - 1},
                    "Top=28 Width=65 AlignRight");
  connect(zoomButton_, &QPushButton::clicked, this, [this] {
    emit ZoomChanged(!IsZoomedIn(settings_.Panels));
    itemBox_->Begin();
  });
}

void ReferencePanel::ShowZoom() {
  zoomButton_->setText(IsZoomedIn(settings_.Panels) ? "&Zoom Out" : "&Zoom In");
}

bool ReferencePanel::HasReferenceColumns() const { return grid_->Grid().Cols() > LineColumn; }

// When the combo has no value, the view numbered 0 is chosen.
void ReferencePanel::OnViewActivated() {
  emit ViewChosen(static_cast<RefView>(viewCombo_->Value().value_or(0)));
}

void ReferencePanel::Filter() {
  const std::string text = ToAnsi(viewCombo_->currentText());
  bool found = false;
  // `Rearrange` keeps the scroll position, so a successful filter has to go to the top itself.
  grid_->Rearrange([&](clsFlexGrid& grid) { found = FilterRefs(grid, text); });
  if (found) {
    grid_->SetTopIndex(0);
  } else {
    user_.Message("not found below current selection");
  }
}

void ReferencePanel::ToggleContextView() {
  // Taken before the refill, which shows the grid from its top. The rollback clears the flag again
  // on leaving, so later refills choose their first row as usual.
  const int top = grid_->TopIndex();
  Flip(settings_.Grid.ContextView);
  textToggle_->setText(ToggleCaption(settings_.Grid));
  const QScopedValueRollback keep(keepGridPosition_, true);
  emit RefillRequested();
  grid_->SetTopIndex(top);
  list_.setFocus();
}

// Keeps the current row by number, not by content. With row 12 current and 10 rows after the
// refill, 12 >= 10 and the grid stays on the row that the refill chose. Otherwise the scroll
// position is set last, since choosing a row may scroll.
void ReferencePanel::RefillInPlace() {
  const std::optional<int> current = grid_->Grid().ListIndex();
  const int top = grid_->TopIndex();
  emit RefillRequested();
  if (!current || *current >= grid_->Grid().ListCount()) return;
  grid_->Choose(*current);
  grid_->SetTopIndex(top);
}

}  // namespace quilmar

/*
 * Displays a reference grid as a table with merged cells, collapsible groups and one current row.
 * Rows reach the view through GridModel, and CellPainter draws the current row from the grid's
 * ListIndex, since Qt's own selection is off. Changes to the rows go through Change, which resets
 * the model, refits the widths and scrolls to the top; Rearrange then returns to the entry that
 * was on top. A choice by mouse or key sets ListIndex and raises Selection with the entry's data.
 * Widths are kept in twips and scaled to the font for the screen.
 */
#include "browser/ui/reference_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "browser/ui/grid_model.h"
#include "platform/twips.h"
#include "platform/ui/fonts.h"

namespace quilmar {
namespace {

/// Draws a run of merged cells as one box, with its text in the first cell that is in view.
class CellPainter : public QAbstractItemDelegate {
 public:
  CellPainter(const GridModel& model, QTableView& view)
      : QAbstractItemDelegate(&view), model_(model), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& cell) const override {
    const int row = cell.row();
    const int column = cell.column();
    const bool marker = column == MarkerColumn;
    // Merged columns are left out of the highlight because their cells can belong to several rows.
    const bool current = model_.Grid().ListIndex() == model_.IndexOf(row) && !marker &&
                         !model_.Grid().MergeCol(column);
    const bool collapsed = model_.Grid().IsCollapsed(model_.IndexOf(row));
    const QPalette& colours = option.palette;
    const QRect& box = option.rect;

    painter->fillRect(box, marker || collapsed ? colours.button()
                           : current           ? colours.highlight()
                                               : colours.base());
    painter->setPen(colours.color(QPalette::Midlight));
    painter->drawLine(box.topRight(), box.bottomRight());
    // The line below is left out inside a merged run; for the last row JoinsRowAbove gives false,
    // so the grid is closed off.
    if (!model_.JoinsRowAbove(row + 1, column)) {
      painter->drawLine(box.bottomLeft(), box.bottomRight());
    }
    // For a run over rows 3 to 6 with row 5 on top, row 5 draws the text although it joins row 4.
    if (row != view_.rowAt(0) && model_.JoinsRowAbove(row, column)) return;

    painter->setFont(option.font);
    painter->setPen(
        colours.color(current && !collapsed ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(
        box.adjusted(3, 0, -3, -1),
        Qt::TextSingleLine | Qt::AlignVCenter | (marker ? Qt::AlignHCenter : Qt::AlignLeft),
        cell.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const override {
    return option.fontMetrics.size(Qt::TextSingleLine, cell.data().toString()) + QSize(8, 0);
  }

 private:
  const GridModel& model_;
  const QTableView& view_;
};

}  // namespace

ReferenceGrid::ReferenceGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  setModel(model_);
  setItemDelegate(new CellPainter(*model_, *this));
  setShowGrid(false);
  setSelectionMode(NoSelection);
  // With auto-scroll on, making a cell current in ShowCurrent could move the view; keyPressEvent
  // does its own scrolling.
  setAutoScroll(false);
  setTabKeyNavigation(false);
  setHorizontalScrollMode(ScrollPerPixel);
  setContextMenuPolicy(Qt::CustomContextMenu);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FitFont();
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &ReferenceGrid::OnSectionResized);
}

const clsFlexGrid& ReferenceGrid::Grid() const { return model_->Grid(); }

void ReferenceGrid::Change(const std::function<void(clsFlexGrid&)>& change) {
  {
    // The header can resize sections during the reset, and OnSectionResized must not take that for
    // a drag.
    const QScopedValueRollback quiet(fitting_, true);
    model_->Change(change);
  }
  FitColumns();
  ShowCurrent();
  scrollToTop();
}

void ReferenceGrid::Rearrange(const std::function<void(clsFlexGrid&)>& change) {
  // Remembered as a grid index, because row numbers shift when groups open or close. If that entry
  // is hidden afterwards, its group's header goes on top.
  const int top = TopIndex();
  Change(change);
  SetTopIndex(top);
}

void ReferenceGrid::SetColWidth(int column, int twips) {
  model_->SetColWidth(column, twips);
  FitColumns();
}

void ReferenceGrid::Choose(int index) {
  if (index >= Grid().ListCount()) return;
  model_->SetListIndex(index);
  ShowCurrent();
  RaiseSelection();
}

int ReferenceGrid::TopIndex() const { return rowAt(0) < 0 ? 0 : model_->IndexOf(rowAt(0)); }

void ReferenceGrid::SetTopIndex(int index) {
  if (index >= Grid().ListCount()) return;
  // A pending layout would leave the scroll bar with its old range, which could cut the new value
  // short.
  executeDelayedItemsLayout();
  // The value is a row number, which holds while the view scrolls vertically by item.
  verticalScrollBar()->setValue(model_->RowOf(index));
}

void ReferenceGrid::CollapseAll() { Change(&clsFlexGrid::CollapseAll); }

void ReferenceGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !cell.isValid()) return;
  const int index = model_->IndexOf(cell.row());
  // A row without any marker has nothing to toggle, so all of it chooses.
  choosing_ = cell.column() != MarkerColumn || Grid().Cell(index, MarkerColumn).empty();
  if (choosing_) {
    // Only shown for now; Selection is raised when the button is released.
    model_->SetListIndex(index);
    ShowCurrent();
  } else if (Grid().IsGroupHeader(index)) {
    // The header becomes current, but choosing_ is false, so the release raises no Selection.
    model_->SetListIndex(index);
    Rearrange([index](clsFlexGrid& grid) { grid.ToggleGroup(index); });
  }
}

void ReferenceGrid::mouseReleaseEvent(QMouseEvent* /*event*/) {
  if (std::exchange(choosing_, false)) RaiseSelection();
}

void ReferenceGrid::keyPressEvent(QKeyEvent* event) {
  const int last = model_->rowCount() - 1;
  const int page = verticalScrollBar()->pageStep();
  // Without a current entry the count starts at -1, so Down reaches row 0 and Up is clamped to it.
  int row = Grid().ListIndex() ? model_->RowOf(*Grid().ListIndex()) : -1;
  switch (event->key()) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = last; break;
    case Qt::Key_Left: return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
    case Qt::Key_Right:
      return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    default: return event->ignore();
  }
  // An empty grid has to leave here, as clamp requires a lower bound no greater than the upper.
  if (last < 0) return;
  row = std::clamp(row, 0, last);
  const int y = rowViewportPosition(row);
  // A row that is even partly out of view is brought to the top.
  if (y < 0 || y + rowHeight(row) > viewport()->height()) SetTopIndex(model_->IndexOf(row));
  Choose(model_->IndexOf(row));
}

void ReferenceGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitColumns();
}

void ReferenceGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  FitFont();
  FitColumns();
}

// The text of a merged cell moves to whichever row is on top.
void ReferenceGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  viewport()->update();
}

void ReferenceGrid::ShowCurrent() {
  const std::optional<int> index = Grid().ListIndex();
  if (index) setCurrentIndex(model_->index(model_->RowOf(*index), Grid().Cols() - 1));
  viewport()->update();
}

void ReferenceGrid::RaiseSelection() {
  if (const std::optional<int> index = Grid().ListIndex()) emit Selection(Grid().ItemData(*index));
}

// The widths are those of the program's own font, and a wider one widens the columns alike, so
// that they still show what they showed.
double ReferenceGrid::FontScale() const {
  const double designed = QFontMetrics(DefaultFont()).averageCharWidth();
  // Average widths of 6 designed and 9 actual give 1.5; a narrower font stays at 1.0.
  return std::max(1.0, fontMetrics().averageCharWidth() / designed);
}

int ReferenceGrid::PixelsOf(int twips) const {
  return static_cast<int>(std::lround(PixelsFromTwips(twips) * FontScale()));
}

/// The last column also takes up whatever room is left.
void ReferenceGrid::FitColumns() {
  const QScopedValueRollback quiet(fitting_, true);
  int room = viewport()->width();
  for (int column = 0; column < Grid().Cols(); ++column) {
    const int width = PixelsOf(Grid().ColWidth(column));
    // With 500 pixels of room and widths of 100, 150 and 200, the last column gets 250; when less
    // room is left it keeps its own 200.
    setColumnWidth(column, column + 1 < Grid().Cols() ? width : std::max(width, room));
    room -= width;
  }
}

void ReferenceGrid::FitFont() {
  QFont bold = font();
  bold.setBold(true);
  horizontalHeader()->setFont(bold);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void ReferenceGrid::OnSectionResized(int column, int /*oldWidth*/, int newWidth) {
  if (fitting_) return;
  // Divides the font scale out again, so that the stored width does not depend on the font: 150
  // pixels at scale 1.5 count as 100.
  const int twips = TwipsFromPixels(static_cast<int>(std::lround(newWidth / FontScale())));
  model_->SetColWidth(column, twips);
  emit ColumnDragged(column, twips);
}

}  // namespace quilmar

/*
 * Presents the grid's visible entries to Qt as a table. Change is the one place that rebuilds
 * shown_, the ascending grid indexes of the rows not hidden, and the other methods translate
 * between rows and indexes through it.
 */
#include "browser/ui/grid_model.h"

#include <algorithm>

#include "browser/captions.h"
#include "platform/ui/strings.h"

namespace quilmar {

void GridModel::Change(const std::function<void(clsFlexGrid&)>& change) {
  beginResetModel();
  change(grid_);
  shown_.clear();
  for (int index = 0; index < grid_.ListCount(); ++index) {
    if (!grid_.IsHidden(index)) shown_.push_back(index);
  }
  endResetModel();
}

int GridModel::RowOf(int index) const {
  // With shown_ {0, 1, 4}, index 3 is hidden: the first larger value stands at position 2, so the
  // result is row 1.
  return static_cast<int>(std::ranges::upper_bound(shown_, index) - shown_.begin()) - 1;
}

bool GridModel::JoinsRowAbove(int row, int column) const {
  // The painter also asks for the row after the last, which joins nothing.
  if (row < 1 || row >= rowCount() || !grid_.MergeCol(column)) return false;
  const int index = IndexOf(row);
  const int above = IndexOf(row - 1);
  return !grid_.IsCollapsed(index) && !grid_.IsCollapsed(above) &&
         grid_.Cell(index, column) == grid_.Cell(above, column);
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.Cols();
}

QVariant GridModel::data(const QModelIndex& cell, int role) const {
  if (role != Qt::DisplayRole) return {};
  const int index = IndexOf(cell.row());
  // A collapsed group's row leaves the columns after ModuleColumn blank.
  if (grid_.IsCollapsed(index) && cell.column() > ModuleColumn) return {};
  return FromAnsi(Drawable(grid_.Cell(index, cell.column())));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return FromAnsi(grid_.ColHeader(section));
}

}  // namespace quilmar

/// The rows of the reference grid that are in view, as Qt's item views want them.
#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>

#include "browser/flex_grid.h"

namespace quilmar {

/// A `row` is the model's and skips the members of collapsed groups; an `index` is the grid's.
class GridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  const clsFlexGrid& Grid() const { return grid_; }

  /// The only way to change rows or columns, so that the view hears of it.
  void Change(const std::function<void(clsFlexGrid&)>& change);

  void SetListIndex(int index) { grid_.SetListIndex(index); }
  void SetColWidth(int column, int twips) { grid_.SetColWidth(column, twips); }

  int IndexOf(int row) const { return shown_[row]; }
  /// For a hidden index, the row of its group's header.
  int RowOf(int index) const;

  /// Whether a cell and the one above it are shown as one.
  bool JoinsRowAbove(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& cell, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  clsFlexGrid grid_;
  std::vector<int> shown_;
};

}  // namespace quilmar

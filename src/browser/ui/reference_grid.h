/// The drawn reference grid, with its merged cells and its collapsible groups.
#pragma once

#include <functional>

#include <QTableView>

#include "browser/flex_grid.h"

namespace quilmar {

class GridModel;

class ReferenceGrid : public QTableView {
  Q_OBJECT

 public:
  explicit ReferenceGrid(QWidget* parent = nullptr);

  const clsFlexGrid& Grid() const;

  /// Changes rows or columns and shows the result from its top, without raising `Selection`.
  void Change(const std::function<void(clsFlexGrid&)>& change);
  /// The same, but stays where it is scrolled to.
  void Rearrange(const std::function<void(clsFlexGrid&)>& change);
  void SetColWidth(int column, int twips);

  /// Makes a row current and raises `Selection`. Does nothing when there is none such.
  void Choose(int index);

  /// The first row in view.
  int TopIndex() const;
  void SetTopIndex(int index);

  void CollapseAll();

 signals:
  /// The user has moved to a row, or clicked one outside the marker column.
  void Selection(quilmar::LineIndex itemData);
  void ColumnDragged(int column, int twips);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void mouseMoveEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void ShowCurrent();
  void RaiseSelection();
  void FitColumns();
  void FitFont();
  double FontScale() const;
  int PixelsOf(int twips) const;
  void OnSectionResized(int column, int oldWidth, int newWidth);

  GridModel* model_;
  /// Set while the grid itself sizes its columns.
  bool fitting_ = false;
  /// Set from a press outside the marker column until its release.
  bool choosing_ = false;
};

}  // namespace quilmar

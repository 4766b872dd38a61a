/// The reference grid as a list of rows, with its columns and its collapsible groups.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/grid_rows.h"

namespace quilmar {

struct GridColumn {
  std::string Header;
  /// In twips.
  int Width = 0;
  /// Whether equal cells above one another are shown as one.
  bool Merge = false;
};

/// Rows count from 0 and do not include the headings. All texts are 8-bit. Column 0 holds the
/// marker: "-" heads an expanded group, "+" a collapsed one, and the rows up to the next such
/// marker are its members.
class clsFlexGrid {
 public:
  /// Makes a cell's text when it is asked for, so that a fill costs no more than its row count.
  using CellSource = std::function<std::string(const GridRow& row, int column)>;

  explicit clsFlexGrid(std::vector<GridColumn> columns = {});

  int Cols() const { return static_cast<int>(columns_.size()); }
  const std::string& ColHeader(int column) const { return columns_[column].Header; }
  int ColWidth(int column) const { return columns_[column].Width; }
  bool MergeCol(int column) const { return columns_[column].Merge; }
  void SetColumns(std::vector<GridColumn> columns);
  void SetColWidth(int column, int twips) { columns_[column].Width = twips; }
  void SetMergeCol(int column, bool merge) { columns_[column].Merge = merge; }

  int ListCount() const { return static_cast<int>(items_.size()); }
  std::string Cell(int index, int column) const;
  /// A row's cells, joined by tabs.
  std::string List(int index) const;
  /// A row's line.
  LineIndex ItemData(int index) const { return items_[index].Row.Line; }

  std::optional<int> ListIndex() const { return listIndex_; }
  void SetListIndex(std::optional<int> index) { listIndex_ = index; }

  void Clear();
  /// Replaces all rows; none is current afterwards.
  void Fill(std::vector<GridRow> rows, CellSource cells);
  /// Appends a row whose cells are the tab-separated parts of `text`.
  void AddItem(std::string_view text, LineIndex itemData);
  /// Replaces a row's first cells with the tab-terminated fields of `fields`.
  void SetList(int index, std::string_view fields);
  void RemoveItem(int index);
  /// Keeps only these rows, in this order, all of them in view and none current. The kept rows of
  /// a group, which have to stand together, stay one group and the first of them heads it.
  void KeepRows(const std::vector<int>& indices);

  void StartGroup(int index) { items_[index].Marker = "-"; }
  bool IsGroupHeader(int index) const;
  /// Whether the row heads a group that is folded away behind it.
  bool IsCollapsed(int index) const { return items_[index].Marker == "+"; }
  /// Whether the row is a member of a collapsed group, and so has no height.
  bool IsHidden(int index) const { return items_[index].Hidden; }
  void ToggleGroup(int header);
  /// Leaves the first group's header current.
  void CollapseAll();

 private:
  struct Item {
    GridRow Row;
    std::string Marker = " ";
    /// The cells after the marker, for a row that does not get them from the source.
    std::vector<std::string> Cells;
    bool Hidden = false;
  };

  void Fold(int header, bool collapsed);

  std::vector<GridColumn> columns_;
  std::vector<Item> items_;
  CellSource cells_;
  std::optional<int> listIndex_;
};

}  // namespace quilmar

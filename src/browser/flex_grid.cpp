/*
 * Holds the grid's rows and makes their texts on demand. A row filled from a source keeps its
 * GridRow and asks the source for its cells, while a row that was added or changed by text carries
 * its own. Groups exist only through the markers in column 0, so folding, toggling and keeping
 * rows all read and rewrite those.
 */
#include "browser/flex_grid.h"

#include <utility>

namespace quilmar {

clsFlexGrid::clsFlexGrid(std::vector<GridColumn> columns) : columns_(std::move(columns)) {}

void clsFlexGrid::SetColumns(std::vector<GridColumn> columns) { columns_ = std::move(columns); }

std::string clsFlexGrid::Cell(int index, int column) const {
  const Item& item = items_[index];
  if (column == MarkerColumn) return item.Marker;
  if (item.Cells.empty()) return cells_(item.Row, column);
  return column <= std::ssize(item.Cells) ? item.Cells[column - 1] : std::string();
}

std::string clsFlexGrid::List(int index) const {
  std::string text = items_[index].Marker;
  for (int column = 1; column < Cols(); ++column) text.append("\t").append(Cell(index, column));
  return text;
}

void clsFlexGrid::Clear() {
  items_.clear();
  cells_ = nullptr;
  listIndex_.reset();
}

void clsFlexGrid::Fill(std::vector<GridRow> rows, CellSource cells) {
  Clear();
  // Clear drops the old source, so the new one has to be set after it.
  cells_ = std::move(cells);
  items_.reserve(rows.size());
  for (GridRow& row : rows) items_.push_back({.Row = std::move(row)});
}

void clsFlexGrid::AddItem(std::string_view text, LineIndex itemData) {
  // The one blank cell keeps Cell from calling the source, which may be unset, when SetList asks
  // for missing fields.
  items_.push_back({.Row = {.Line = itemData}, .Cells = {""}});
  SetList(ListCount() - 1, std::string(text) + '\t');
}

// Missing fields keep their old text, which is why all cells are collected before the row is
// overwritten. The grid must have at least one column, since the first field becomes the marker.
void clsFlexGrid::SetList(int index, std::string_view fields) {
  std::vector<std::string> cells;
  for (int column = 0; column < Cols(); ++column) {
    const std::size_t tab = fields.find('\t');
    if (tab == std::string_view::npos) {
      cells.push_back(Cell(index, column));
    } else {
      cells.emplace_back(fields.substr(0, tab));
      fields.remove_prefix(tab + 1);
    }
  }
  items_[index].Marker = cells.front();
  items_[index].Cells.assign(cells.begin() + 1, cells.end());
}

void clsFlexGrid::RemoveItem(int index) {
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) listIndex_.reset();
  // Without a current row this comparison is false, so the empty value is not touched.
  if (listIndex_ > index) --*listIndex_;
}

// Rows are moved out of the old list, so no index may occur twice. Keeping C and then A from a
// group A, B, C leaves C as the header and A as its member.
void clsFlexGrid::KeepRows(const std::vector<int>& indices) {
  // A group's rows may come back in another order, so its header becomes the first of them.
  std::vector<int> groupOf(items_.size(), -1);
  for (int index = 0, group = -1; index < ListCount(); ++index) {
    if (IsGroupHeader(index)) group = index;
    groupOf[index] = group;
  }
  std::vector<Item> kept;
  kept.reserve(indices.size());
  int previousGroup = -1;
  for (const int index : indices) {
    Item& item = kept.emplace_back(std::move(items_[index]));
    item.Hidden = false;
    const int group = groupOf[index];
    if (group < 0) continue;
    if (group == previousGroup) {
      item.Marker = " ";
    } else if (!item.Marker.empty()) {
      item.Marker = "-";
    }
    previousGroup = group;
  }
  items_ = std::move(kept);
  listIndex_.reset();
}

bool clsFlexGrid::IsGroupHeader(int index) const {
  return items_[index].Marker == "-" || IsCollapsed(index);
}

void clsFlexGrid::ToggleGroup(int header) {
  if (IsGroupHeader(header)) Fold(header, !IsCollapsed(header));
}

void clsFlexGrid::CollapseAll() {
  // Runs upwards, so the last header made current is the first one in the grid.
  for (int index = ListCount() - 1; index >= 0; --index) {
    if (!IsGroupHeader(index)) continue;
    Fold(index, true);
    listIndex_ = index;
  }
}

void clsFlexGrid::Fold(int header, bool collapsed) {
  items_[header].Marker = collapsed ? "+" : "-";
  for (int index = header + 1; index < ListCount() && !IsGroupHeader(index); ++index) {
    items_[index].Hidden = collapsed;
  }
}

}  // namespace quilmar

/*
 * Shows a vector of entries in a single column and tells its listeners which one was chosen. The
 * nested model owns the vector, and a row number is also the index into it. A new choice goes
 * through Qt's selection model, whose change comes back in selectionChanged and raises EntryChosen
 * there. An entry that is selected already causes no such change, so Choose raises the signal for
 * it itself.
 */
#include "browser/ui/element_list.h"

#include <algorithm>
#include <utility>

#include <QAbstractListModel>
#include <QMouseEvent>

#include "browser/captions.h"
#include "platform/ui/strings.h"

namespace quilmar {

class ElementList::Model : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  std::vector<ListEntry> Entries;
  QSize RowSize;

  void Reset(std::vector<ListEntry> entries) {
    beginResetModel();
    Entries = std::move(entries);
    endResetModel();
  }

  void Remove(int row) {
    beginRemoveRows({}, row, row);
    Entries.erase(Entries.begin() + row);
    endRemoveRows();
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(Entries.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return FromAnsi(Drawable(Entries[index.row()].Text));
    return role == Qt::SizeHintRole ? RowSize : QVariant();
  }
};

ElementList::ElementList(QWidget* parent) : QListView(parent), model_(new Model(this)) {
  setModel(model_);
  // The view takes one size hint for all rows, so RowSize has to suit the longest entry.
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(ScrollPerPixel);
  setContextMenuPolicy(Qt::CustomContextMenu);
}

void ElementList::SetEntries(std::vector<ListEntry> entries) {
  // The reset drops the selection without a selectionChanged, so a refill raises no EntryChosen.
  model_->Reset(std::move(entries));
  SetHScrollExtLB();
}

const std::vector<ListEntry>& ElementList::Entries() const { return model_->Entries; }

std::optional<int> ElementList::ListIndex() const {
  const QModelIndexList selected = selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front().row();
}

const ListEntry* ElementList::Current() const {
  const std::optional<int> index = ListIndex();
  return index ? &Entries()[*index] : nullptr;
}

void ElementList::Choose(int index) {
  if (index >= std::ssize(Entries())) return;
  if (ListIndex() == index) {
    emit EntryChosen(Entries()[index]);
    return;
  }
  // An entry that is out of view comes to the top, followed by those that begin like it.
  const QModelIndex entry = model_->index(index);
  if (!viewport()->rect().intersects(visualRect(entry))) scrollTo(entry, PositionAtTop);
  selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
}

void ElementList::RemoveCurrent() {
  const std::optional<int> index = ListIndex();
  if (!index) return;
  // Clearing first keeps the view from moving the selection to a neighbour of the removed row,
  // which would raise EntryChosen.
  selectionModel()->clear();
  model_->Remove(*index);
}

void ElementList::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
  QListView::selectionChanged(selected, deselected);
  if (!selected.isEmpty()) emit EntryChosen(Entries()[selected.front().top()]);
}

// The right button leaves the selection alone, so that its menu acts on the entry chosen before.
void ElementList::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) return;
  // A click on the selected row changes nothing in the selection, so Choose has to repeat the
  // signal; another row is selected by the base class, and selectionChanged follows.
  if (ListIndex() == index.row()) Choose(index.row());
  QListView::mousePressEvent(event);
}

void ElementList::keyboardSearch(const QString& search) {
  for (const char key : ToAnsi(search)) emit Typed(key);
}

void ElementList::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() == QEvent::FontChange) SetHScrollExtLB();
}

void ElementList::SetHScrollExtLB() {
  std::size_t longest = 0;
  for (const ListEntry& entry : Entries()) longest = std::max(longest, Drawable(entry.Text).size());
  // Counts characters instead of pixels: a longest entry of 20 and an average width of 7 give (20
  // + 1) * 7 = 147. An empty list still gets one character of width.
  const auto characters = static_cast<int>(longest) + 1;
  model_->RowSize = {characters * fontMetrics().averageCharWidth(), fontMetrics().height() + 1};
  // RowSize changes without a model signal, so the view must be told to lay out again.
  scheduleDelayedItemsLayout();
}

}  // namespace quilmar

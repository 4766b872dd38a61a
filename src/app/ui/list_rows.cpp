/*
 * Keeps the list handling that several lists share: ticks, removal, sorted insertion and a layout
 * in columns.
 */
#include "app/ui/list_rows.h"

#include <QListWidget>
#include <QStyledItemDelegate>

#include "platform/text.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

class ThirdOfTheWidth : public QStyledItemDelegate {
 public:
  // The list is also the parent, so it deletes the delegate that it uses.
  explicit ThirdOfTheWidth(QListWidget& list) : QStyledItemDelegate(&list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {list_.contentsRect().width() / 3,
            QStyledItemDelegate::sizeHint(option, index).height()};
  }

 private:
  const QListWidget& list_;
};

}  // namespace

bool IsTicked(const QListWidgetItem& item) { return item.checkState() == Qt::Checked; }

void SetTicked(QListWidgetItem& item, bool ticked) {
  item.setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void RemoveSelectedRows(QListWidget& list) {
  // The pointers are copied first, because clearing the selection would leave nothing to find the
  // rows by. Deleting an item also takes it out of its list.
  const QList<QListWidgetItem*> selected = list.selectedItems();
  list.selectionModel()->clear();
  qDeleteAll(selected);
}

// Equal names are passed over, so B added to A, B, C lands at row 2, after the B already there.
void InsertSortedRow(QListWidget& list, QListWidgetItem* item) {
  const std::string text = ToAnsi(item->text());
  int row = 0;
  while (row < list.count() && !LessNoCase(text, ToAnsi(list.item(row)->text()))) ++row;
  list.insertItem(row, item);
}

void ShowInThreeColumns(QListWidget& list) {
  list.setItemDelegate(new ThirdOfTheWidth(list));
  list.setUniformItemSizes(true);
  list.setWrapping(true);
}

}  // namespace quilmar

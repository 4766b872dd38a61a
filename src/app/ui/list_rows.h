/// What the wizard and the keyword dialog do with the rows of their lists.
#pragma once

class QListWidget;
class QListWidgetItem;

namespace quilmar {

bool IsTicked(const QListWidgetItem& item);
void SetTicked(QListWidgetItem& item, bool ticked);

/// Leaves no row selected, so that a second click cannot remove one that the user never chose.
void RemoveSelectedRows(QListWidget& list);

/// Puts `item`, which the list then owns, before the first row that sorts after it.
void InsertSortedRow(QListWidget& list, QListWidgetItem* item);

/// Lets the rows run down three columns to the list's width, and on to the right.
void ShowInThreeColumns(QListWidget& list);

}  // namespace quilmar

/// The list of names in the selection panel.
#pragma once

#include <optional>
#include <vector>

#include <QListView>

#include "browser/screening.h"

namespace quilmar {

class ElementList : public QListView {
  Q_OBJECT

 public:
  explicit ElementList(QWidget* parent = nullptr);

  /// None is current afterwards.
  void SetEntries(std::vector<ListEntry> entries);
  const std::vector<ListEntry>& Entries() const;

  std::optional<int> ListIndex() const;
  /// Null when there is none.
  const ListEntry* Current() const;

  /// Chooses an entry, also the one that is current already. Does nothing when there is none such.
  void Choose(int index);

  /// Leaves no entry current.
  void RemoveCurrent();

 signals:
  void EntryChosen(const quilmar::ListEntry& entry);
  /// A character was typed into the list.
  void Typed(char key);

 protected:
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void changeEvent(QEvent* event) override;

 private:
  class Model;

  /// Makes the rows wide enough for the longest entry, without measuring every one.
  void SetHScrollExtLB();

  Model* model_;
};

}  // namespace quilmar

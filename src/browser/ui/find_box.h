/// A text box that searches the element list as the user types.
#pragma once

#include <QLineEdit>

#include "browser/list_search.h"

namespace quilmar {

class ElementList;

/// It also shows whichever entry is chosen in the list.
class FindBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit FindBox(ElementList& client);

  /// Without the type-ahead, keys are passed on with `KeyTyped`.
  bool Active = true;

  CListSearch& Search() { return search_; }

  /// Takes the focus, ready for a new name.
  void Begin();

  /// Begins a new name with this key, and goes to its entry at once.
  void BeginWith(char key);

  /// The type-ahead starts afresh; without it, the text is looked for in the new list.
  void ListRefilled();

  FieldText Field() const;
  void ShowField(const FieldText& field);

 signals:
  void KeyTyped(char key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  /// Whether the type-ahead used the key.
  bool TypeAhead(char key);

  ElementList& client_;
  CListSearch search_;
};

}  // namespace quilmar

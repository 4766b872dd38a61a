/*
 * Completes what is typed into an editable combo box and settles the choice on Enter. The event
 * filter sees a key before the line edit does and notes in completeAllowed_ whether it may
 * complete; Change then runs on the edited text, fills in the entry found and selects the part
 * after the compared prefix. Enter can fall back on the entry of that completion, kept in
 * listIndex_, to resolve a half-typed name.
 */
#include "browser/ui/quicken_search.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "browser/ui/choice_combo.h"

namespace quilmar {

CQuickenSearch::CQuickenSearch(ChoiceCombo& combo) : QObject(&combo), combo_(combo) {
  combo.installEventFilter(this);
  connect(combo.lineEdit(), &QLineEdit::textEdited, this, &CQuickenSearch::Change);
}

bool CQuickenSearch::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (!Enabled) return false;
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Completing after a deletion would restore the text just removed.
    completeAllowed_ = key != Qt::Key_Backspace && key != Qt::Key_Delete && key != Qt::Key_Clear;
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    Enter();
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    // Queued, or the click that brings the focus would take the selection away again.
    QMetaObject::invokeMethod(
        this, [this] { SelectUntouchedText(); }, Qt::QueuedConnection);
    // A completing key pressed before the queued call sets this to true, and the text is then left
    // unselected.
    completeAllowed_ = false;
  }
  if (event->type() == QEvent::FocusOut) combo_.ShowCurrentText();
  return false;
}

void CQuickenSearch::SelectUntouchedText() {
  if (combo_.hasFocus() && !combo_.lineEdit()->isModified() && !completeAllowed_) {
    combo_.lineEdit()->selectAll();
  }
}

void CQuickenSearch::Change(const QString& typed) {
  if (!Enabled || !completeAllowed_ || typed.isEmpty()) return;
  // With a limit of 3, "abcd" is looked up as "abc", and the selection starts at 3.
  const QString prefix = CompareLimit > 0 ? typed.left(CompareLimit) : typed;
  const int index = combo_.findText(prefix, Qt::MatchStartsWith);
  if (index < 0) return;
  listIndex_ = index;
  const QString text = combo_.itemText(index);
  const auto start = static_cast<int>(prefix.size());
  combo_.setEditText(text);
  combo_.lineEdit()->setSelection(start, static_cast<int>(text.size()) - start);
}

void CQuickenSearch::Enter() {
  const bool empty = combo_.currentText().isEmpty();
  const int index = empty ? 0 : TypedEntry();
  // Covers both no match, which is -1, and index 0 in an empty combo.
  if (index < 0 || index >= combo_.count()) return;
  const bool unchanged = index == combo_.currentIndex() && !empty;
  combo_.setCurrentIndex(index);
  combo_.ShowCurrentText();
  if (unchanged) {
    emit Confirmed();
  } else {
    // setCurrentIndex does not raise activated, which Qt keeps for the user's own choices.
    emit combo_.activated(index);
  }
}

int CQuickenSearch::TypedEntry() const {
  const QString text = combo_.currentText();
  // Several entries can bear one name, such as the halves of a property.
  if (text == combo_.itemText(combo_.currentIndex())) return combo_.currentIndex();
  const int exact = combo_.findText(text, Qt::MatchFixedString);
  if (exact >= 0) return exact;
  return combo_.itemText(listIndex_).startsWith(text, Qt::CaseInsensitive) ? listIndex_ : -1;
}

}  // namespace quilmar

/*
 * Feeds key presses either to the type-ahead search or, while Active is false, to listeners of
 * KeyTyped. TypeAhead hands the search the field and the list's entries, then applies the outcome:
 * an entry to choose, a new field, a beep. A choice made in the list returns through EntryChosen
 * and rewrites the text.
 */
#include "browser/ui/find_box.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QKeyEvent>

#include "browser/ui/element_list.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

/// 0 for a key that types nothing.
char CharacterOf(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return EnterKey;
  if (event.key() == Qt::Key_Backspace) return BackspaceKey;
  const QString text = event.text();
  const bool shortcut = (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
  return text.size() == 1 && text[0].isPrint() && !shortcut ? ToAnsi(text)[0] : '\0';
}

}  // namespace

FindBox::FindBox(ElementList& client) : client_(client) {
  connect(&client, &ElementList::EntryChosen, this, [this](const ListEntry& entry) {
    ShowField(search_.EntryChosen(entry.Text));
    if (!hasFocus()) setCursorPosition(0);
  });
}

void FindBox::Begin() {
  if (isVisibleTo(window())) setFocus();
  selectAll();
}

void FindBox::BeginWith(char key) {
  Begin();
  // AutoSelect is on for this one key and then returns to its former value.
  const bool autoSelect = std::exchange(search_.AutoSelect, true);
  TypeAhead(key);
  search_.AutoSelect = autoSelect;
}

void FindBox::ListRefilled() {
  if (Active) {
    clear();
  } else if (!text().isEmpty()) {
    emit KeyTyped(EnterKey);
  }
}

FieldText FindBox::Field() const {
  // selectionStart is -1 without a selection, hence the floor of 0.
  return {ToAnsi(text()), std::max(selectionStart(), 0), selectionLength()};
}

void FindBox::ShowField(const FieldText& field) {
  setText(FromAnsi(field.Text));
  // Selecting backwards leaves the caret, and so the view, at what was typed.
  if (field.SelLength > 0) setSelection(field.SelStart + field.SelLength, -field.SelLength);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
  const char key = CharacterOf(*event);
  if (key != 0 && Active && TypeAhead(key)) return;
  QLineEdit::keyPressEvent(event);
  // Sent after the line edit has handled the key, so that listeners read the text as it is after
  // the key.
  if (key != 0 && !Active) emit KeyTyped(key);
}

void FindBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  selectAll();
}

bool FindBox::TypeAhead(char key) {
  FieldText field = Field();
  const CListSearch::Outcome outcome = search_.KeyPress(key, field, client_.Entries());
  // Choose can rewrite the box through EntryChosen, so the search's own field is shown after it.
  if (outcome.Select) client_.Choose(*outcome.Select);
  if (outcome.Used || field.Text != Field().Text) ShowField(field);
  if (outcome.Beep) QApplication::beep();
  return outcome.Used;
}

}  // namespace quilmar

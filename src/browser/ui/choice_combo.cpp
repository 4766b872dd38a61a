/*
 * Keeps a combo's texts in a string list model and their item data in `values_`, a vector with the
 * same indexes. `SetChoices` fills both, `Value` and `ShowValue` translate between index and item
 * data, and `RemoveValue` shortens both. A heading takes up an entry with an empty value.
 */
#include "browser/ui/choice_combo.h"

#include <algorithm>

#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include "platform/ui/strings.h"

namespace quilmar {

ChoiceCombo::ChoiceCombo(const char* toolTip, Style style) : texts_(new QStringListModel(this)) {
  setToolTip(toolTip);
  setModel(texts_);
  setEditable(style == Style::Editable);
  // Without this, Qt would complete what the user types from the entries.
  if (isEditable()) setCompleter(nullptr);
  setInsertPolicy(NoInsert);
  setMaxVisibleItems(20);

  // Each of these keeps Qt from measuring every entry.
  setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(1);
  if (!isEditable()) setStyleSheet("QComboBox { combobox-popup: 0; }");
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
}

void ChoiceCombo::SetChoices(const std::vector<Choice>& choices, const QString& heading) {
  QStringList texts;
  values_.clear();
  if (!heading.isEmpty()) {
    texts.append(heading);
    values_.emplace_back();
  }
  for (const Choice& choice : choices) {
    texts.append(FromUtf8(choice.Text));
    values_.emplace_back(choice.ItemData);
  }
  texts_->setStringList(texts);
  setCurrentIndex(0);
  ShowCurrentText();
}

std::optional<int> ChoiceCombo::Value() const {
  return currentIndex() < 0 ? std::nullopt : values_[currentIndex()];
}

void ChoiceCombo::ShowValue(std::optional<int> value) {
  // An empty value finds the heading; if there is none, the index is -1 and no entry is current.
  setCurrentIndex(IndexOf(value));
  ShowCurrentText();
}

void ChoiceCombo::RemoveValue(int value) {
  const int index = IndexOf(value);
  if (index < 0) return;
  // `removeItem` can change the current entry and raise signals, so `values_` has to be in step
  // before it.
  values_.erase(values_.begin() + index);
  removeItem(index);
}

void ChoiceCombo::ShowCurrentText() {
  if (!isEditable()) return;
  setEditText(itemText(currentIndex()));
  lineEdit()->setCursorPosition(0);
  // With the text selected, the next key typed replaces it.
  if (hasFocus()) lineEdit()->selectAll();
}

int ChoiceCombo::IndexOf(std::optional<int> value) const {
  const auto found = std::ranges::find(values_, value);
  return found == values_.end() ? -1 : static_cast<int>(found - values_.begin());
}

}  // namespace quilmar

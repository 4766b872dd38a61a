/// A combo box over a list of choices, which may be thousands long.
#pragma once

#include <optional>
#include <vector>

#include <QComboBox>

#include "browser/selectors.h"

class QStringListModel;

namespace quilmar {

/// Only the user raises `activated`; what the program shows in it has no further effect.
class ChoiceCombo : public QComboBox {
 public:
  enum class Style { Editable, DropDownList };

  explicit ChoiceCombo(const char* toolTip, Style style = Style::Editable);

  /// Shows the first entry. A `heading` goes before the choices and stands for none of them.
  void SetChoices(const std::vector<Choice>& choices, const QString& heading = {});

  /// The current entry's item data; none for the heading.
  std::optional<int> Value() const;
  void ShowValue(std::optional<int> value);
  void RemoveValue(int value);

  /// Puts the current entry's text back in place of whatever was typed.
  void ShowCurrentText();

 private:
  int IndexOf(std::optional<int> value) const;

  QStringListModel* texts_;
  std::vector<std::optional<int>> values_;
};

}  // namespace quilmar

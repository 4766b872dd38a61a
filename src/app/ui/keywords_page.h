/// The keyword dialog's page for the keywords that give a reference its context.
#pragma once

#include <vector>

#include <QWidget>

#include "app/language_entries.h"
#include "platform/prompts.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace quilmar {

class KeywordsPage : public QWidget {
 public:
  explicit KeywordsPage(Prompts& prompts, QWidget* parent = nullptr);

  /// Fills the list and empties the fields.
  void ShowKeywords(const std::vector<KeywordEntry>& keywords);
  std::vector<KeywordEntry> Keywords() const;

  /// Gives the list the focus and makes its first row current.
  void Activate();

 protected:
  /// The page's own focus is that of the list.
  void focusInEvent(QFocusEvent* event) override;

 private:
  void AddFields();
  void ShowCurrentRow();
  KeywordEntry EntryInFields() const;
  void OnAdd();
  void OnReplace();
  void OnRemove();

  Prompts& prompts_;
  QListWidget* keywordList_ = nullptr;
  QLineEdit* nameBox_ = nullptr;
  QComboBox* statusCombo_ = nullptr;
  QComboBox* sideCombo_ = nullptr;
};

}  // namespace quilmar

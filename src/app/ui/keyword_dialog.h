/// The dialog in which the user edits a language's keywords and object names.
#pragma once

#include <string>

#include <QDialog>

#include "app/language_entries.h"
#include "core/services.h"

class QComboBox;

namespace quilmar {

class clsTabLite;
class KeywordsPage;
class ObjectsPage;

/// It does not block the main window, and writes nothing before Apply.
class frmBlock : public QDialog {
 public:
  /// The dialog stays in front of `owner`, which the user can go on working in.
  frmBlock(const Services& services, QWidget* owner);

  /// Shows the language's entries. A dialog that is open already only comes to the front.
  void Open(const std::string& language);

  /// Adds to the lists shown what another command stored meanwhile, and keeps the user's edits.
  void ShowStoredEntries();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddLanguageCombo();
  void AddPages();
  void InitMe(const std::string& language);
  void ShowActivePage();
  void OnLanguageChosen(const QString& language);
  void OnApply();
  LanguageEntries Shown() const;

  Services services_;
  std::string language_;
  /// The language's entries as they were stored when the lists last took them.
  LanguageEntries loaded_;
  QComboBox* languageCombo_ = nullptr;
  clsTabLite* tabs_ = nullptr;
  /// The page on screen; none before the first.
  int shownTab_ = -1;
  KeywordsPage* keywordsPage_ = nullptr;
  ObjectsPage* objectsPage_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace quilmar

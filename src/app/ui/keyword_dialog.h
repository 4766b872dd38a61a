/// The dialog in which the user edits a language's keywords and object names.
#pragma once

#include <string>

#include <QDialog>

#include "core/services.h"

class QComboBox;

namespace quilmar {

class clsTabLite;
class KeywordsPage;
class ObjectsPage;

/// It does not block the main window, and writes nothing before Apply.
class frmBlock : public QDialog {
 public:
  explicit frmBlock(const Services& services);

  /// Shows the language's entries. A dialog that is open already only comes to the front.
  void Open(const std::string& language);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddLanguageCombo();
  void AddPages();
  void InitMe(const std::string& language);
  void ShowActivePage();
  void OnLanguageChosen(const QString& language);
  void OnApply();

  Services services_;
  std::string language_;
  QComboBox* languageCombo_ = nullptr;
  clsTabLite* tabs_ = nullptr;
  /// The page on screen; none before the first.
  int shownTab_ = -1;
  KeywordsPage* keywordsPage_ = nullptr;
  ObjectsPage* objectsPage_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace quilmar

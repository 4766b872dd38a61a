/// The keyword dialog's page for the names of object types.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "platform/prompts.h"

class QLineEdit;
class QListWidget;

namespace quilmar {

class ObjectsPage : public QWidget {
 public:
  explicit ObjectsPage(Prompts& prompts, QWidget* parent = nullptr);

  void ShowObjects(const std::vector<std::string>& names);
  std::vector<std::string> Objects() const;

 protected:
  /// The page's own focus is that of the text box.
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Locate();
  void OnAdd();
  void OnRemove();

  Prompts& prompts_;
  QListWidget* objectList_ = nullptr;
  QLineEdit* nameBox_ = nullptr;
};

}  // namespace quilmar

/// The program's emblem: a quill over a page whose lines are linked.
#pragma once

#include <QFrame>
#include <QIcon>

namespace quilmar {

QIcon ProductIcon();

/// The emblem in a border, stretched to the widget and sharp at any scale.
class WizardPicture : public QFrame {
 public:
  explicit WizardPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quilmar

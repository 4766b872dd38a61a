/// Pressing a window's buttons by their captions.
#pragma once

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quilmar {

/// Null when there is none.
inline QAbstractButton* Button(QWidget& window, const QString& caption) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

inline void Click(QWidget& window, const QString& caption) {
  QAbstractButton* button = Button(window, caption);
  ASSERT_TRUE(button != nullptr && button->isVisible()) << caption.toStdString();
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace quilmar

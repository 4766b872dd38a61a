/// Playing the user in a modal dialog.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace quilmar {

/// Calls `act` with the next modal dialog once that is open. If `act` leaves it open, it is
/// cancelled, so that a failing test does not hang.
template <typename Dialog, typename Action>
void OnNextDialog(Action act) {
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr) << "no dialog is open";
    if (auto* dialog = dynamic_cast<Dialog*>(modal)) {
      act(*dialog);
    } else {
      ADD_FAILURE() << "another kind of dialog is open";
    }
    if (modal->isVisible()) modal->close();
  });
}

}  // namespace quilmar

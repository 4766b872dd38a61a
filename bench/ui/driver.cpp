/*
 * Finds the main window's controls by object name and works them from code. Settle follows the
 * actions, so that a measured time includes the painting and the next step meets a window that is
 * up to date.
 */
#include "bench/ui/driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace quilmar {
namespace {

void AwaitShownWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && !QTest::qWaitForWindowExposed(window)) {
      throw std::runtime_error("a window does not appear");
    }
  }
}

}  // namespace

void Settle() {
  AwaitShownWindows();
  // An item view lays itself out in one round of events, and is painted in the next.
  QCoreApplication::processEvents();
  QGuiApplication::sync();
}

double Timed(const std::function<void()>& action) {
  QElapsedTimer clock;
  clock.start();
  action();
  Settle();
  return Seconds(clock);
}

Driver::Driver(const Services& services, const Path& project) : window_(services) {
  window_.Start({project});
  Settle();
  TurnToLastPage();
}

void Driver::Click(const char* button) const { Find<QAbstractButton>(button).click(); }

void Driver::Choose(const char* combo, int index) const {
  auto& box = Find<QComboBox>(combo);
  box.setCurrentIndex(index);
  // setCurrentIndex does not emit `activated`, which Qt keeps for a choice by the user, so it is
  // emitted here.
  emit box.activated(index);
}

void Driver::LeaveBrowser() {
  window_.close();
  Settle();
  TurnToLastPage();
}

double Driver::Report(Output output) const {
  QElapsedTimer clock;
  // Queued before the trigger, which does not return while the modal settings are open; their own
  // event loop runs this.
  QTimer::singleShot(0, &window_, [&] {
    Settle();
    Click("Option4");
    Find<QAbstractButton>("Check6").setChecked(output == Output::TextFile);
    clock.start();
    QApplication::activeModalWidget()->findChild<QAbstractButton*>("Command4")->click();
  });
  window_.findChild<QAction*>("mnuPref")->trigger();
  Settle();
  if (!clock.isValid()) throw std::runtime_error("the report settings did not open");
  return Seconds(clock);
}

std::string Driver::ClosePreview() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != "frmZO" || !window->isVisible()) continue;
    // Read before the window is closed, while the label surely exists.
    std::string pages = window->findChild<QLabel*>("LP")->text().toStdString();
    window->close();
    return pages;
  }
  throw std::runtime_error("the preview did not open");
}

void Driver::TurnToLastPage() const {
  constexpr int Pages = 4;
  for (int page = 0; page < Pages; ++page) {
    // Looks before it clicks, so a wizard already on its last page stays there. The limit on pages
    // ends the loop when a page refuses to turn.
    if (Find<QAbstractButton>("cmdNext").text() == "&Go !") return;
    Click("cmdNext");
    Settle();
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  }
  throw std::runtime_error("the wizard does not take the project");
}

}  // namespace quilmar

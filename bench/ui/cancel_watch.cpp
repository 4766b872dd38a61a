/*
 * Watches the events of the whole application for a button of the given name, and measures the
 * gaps between the moments at which a busy loop lets events run. A timer marks these pauses while
 * the button is shown.
 */
#include "bench/ui/cancel_watch.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>

#include "bench/ui/driver.h"

namespace quilmar {

CancelWatch::CancelWatch(const char* button, std::optional<int> pressAt)
    : name_(button), pressAt_(pressAt) {
  QCoreApplication::instance()->installEventFilter(this);
  connect(&atEachPause_, &QTimer::timeout, this, &CancelWatch::OnPause);
  // With an interval of 0 it fires whenever events are handled.
  atEachPause_.start(0);
}

double CancelWatch::SecondsSincePress() const {
  if (!sincePress_.isValid()) throw std::runtime_error("Cancel could not be pressed");
  return Seconds(sincePress_);
}

bool CancelWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->objectName() == name_) {
    // The report settings have a button of the same name as the progress window's.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || !button->text().contains("cancel", Qt::CaseInsensitive)) return false;
    button_ = button;
    sincePause_.start();
  } else if (event->type() == QEvent::Hide && watched == button_) {
    // Counts the last stretch of work, after which no pause came.
    EndWait();
    button_ = nullptr;
  }
  return false;
}

void CancelWatch::OnPause() {
  if (button_ == nullptr) return;
  EndWait();
  // Without a value in pressAt_ this is always unequal, so nothing is pressed.
  if (pauses_++ != pressAt_) return;
  sincePress_.start();
  button_->click();
}

void CancelWatch::EndWait() {
  longestWait_ = std::max(longestWait_, Seconds(sincePause_));
  sincePause_.start();
}

}  // namespace quilmar

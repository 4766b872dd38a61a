/// The mouse pointer of work that keeps the user waiting.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace quilmar {

/// Shows over all of the program's windows for as long as it lives.
class Hourglass {
 public:
  Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
  ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace quilmar

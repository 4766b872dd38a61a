/// Works the real main window as a user would, and times what that sets off.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <QElapsedTimer>

#include "app/ui/main_window.h"

namespace quilmar {

inline double Seconds(const QElapsedTimer& clock) {
  return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

/// Handles events until all that has changed is on the screen.
void Settle();

/// The seconds from the start of `action` until its results are on the screen.
double Timed(const std::function<void()>& action);

class Driver {
 public:
  enum class Output { TextFile, Preview };

  /// Opens the window with `project` and goes to the page that has "&Go !".
  Driver(const Services& services, const Path& project);

  template <typename Control = QWidget>
  Control& Find(const char* name) const {
    for (Control* control : window_.findChildren<Control*>(name)) {
      if (control->isVisible()) return *control;
    }
    throw std::runtime_error(std::string("no control ") + name + " on the screen");
  }

  void Click(const char* button) const;
  void Choose(const char* combo, int index) const;

  /// Leaves the browser for the page that has "&Go !".
  void LeaveBrowser();

  /// Asks for both listings, and gives the seconds from "O.K." until the report is there.
  double Report(Output output) const;

  /// Closes the preview, and gives what it said of its pages.
  static std::string ClosePreview();

 private:
  void TurnToLastPage() const;

  frmCrossref window_;
};

}  // namespace quilmar

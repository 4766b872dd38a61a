/// The main window on a small project, and a user who works it with mouse and keys.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/ui/main_window.h"
#include "support/sandbox.h"

namespace quilmar {

class WindowTest : public testing::Test, protected Sandbox {
 protected:
  WindowTest();

  /// Starts the program afresh, as from a command line.
  void Start(const std::vector<std::string>& arguments = {});
  void StartAtFilesPage(const std::vector<std::string>& arguments = {});
  void StartAtSwitchesPage();

  /// The control of this name in `Front()`, on a page that is shown if there are several.
  template <typename Control = QWidget>
  Control& Find(const char* name) {
    const QList<Control*> controls = Front().findChildren<Control*>(name);
    if (controls.isEmpty()) throw std::runtime_error(std::string("no control ") + name);
    for (Control* control : controls) {
      if (control->isVisible()) return *control;
    }
    return *controls.front();
  }

  /// The window that the user is working in.
  virtual QWidget& Front() { return *window_; }

  void Click(const char* name);
  void ClickRow(const char* list, int row, Qt::KeyboardModifiers modifiers = {});
  void ClickTick(const char* list, int row);
  void Type(const char* box, const QString& text);
  /// Presses Alt and the key, and waits for the button to spring back.
  void PressAccessKey(char key, const char* button);
  /// Opens a menu by the first access key, and presses the others in it.
  void ChooseFromMenu(std::string_view keys);
  /// Whether one was open.
  static bool CloseMenu();

  /// Where the focus goes at each press of Tab, or of Shift+Tab.
  static std::vector<std::string> FocusWalk(bool backwards, std::size_t presses);

  std::string Text(const char* label);
  /// Ticked rows end in "+".
  std::vector<std::string> Rows(const char* list);
  std::vector<std::string> FileMenuItems();

  Path project_;
  Path module_;
  Path form_;
  std::optional<frmCrossref> window_;
};

}  // namespace quilmar

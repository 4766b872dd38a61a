/*
 * Implements the base of the window tests: it writes a small project, starts the main window on it
 * and operates the window through names of controls. The Start functions build on one another,
 * each going some pages further into the wizard. Input is sent as real mouse and key events, so
 * hidden controls and lost focus show up as they would for a user. Finding a control goes through
 * Front where a derived test redirects it to another window.
 */
#include "app/ui/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "app/command_line.h"

namespace quilmar {
namespace {

// Each block depends on one switch. The project file sets LEVEL to 1 and QUIET to 0 and does not
// mention EXTRA, so without changes only levelOne is read.
constexpr std::string_view Module = R"(Attribute VB_Name = "Main"
#If LEVEL = 1 Then
Public levelOne
#End If
#If QUIET Then
Public quietly
#End If
#If EXTRA Then
Public extras
#End If
)";

/// Off screen there is no window manager to give the keys back to a window after a menu.
void Activate(QWidget& window) {
  QCoreApplication::processEvents();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

}  // namespace

WindowTest::WindowTest()
    : project_(Work.Write("Shop.vbp",
                          "Form=Till.frm\nModule=Main; Main.bas\nCondComp=\"LEVEL=1:QUIET=0\"\n")),
      module_(Work.Write("Main.bas", Module)),
      form_(Work.Write("Till.frm",
                       "VERSION 5.00\nBegin VB.Form Till\nEnd\nAttribute VB_Name = \"Till\"\n"
                       "Private total\n")) {}

void WindowTest::Start(const std::vector<std::string>& arguments) {
  // Destroys the window of an earlier Start before building the new one, so a test may start
  // several times. References to old controls are invalid from then on.
  window_.emplace(All);
  window_->Start(FilesOnCommandLine(arguments));
  Activate(*window_);
}

void WindowTest::StartAtFilesPage(const std::vector<std::string>& arguments) {
  Start(arguments);
  Click("cmdNext");
  Click("cmdNext");
  // The file page comes up with a menu open, which would take the next keys and clicks.
  CloseMenu();
}

void WindowTest::StartAtSwitchesPage() {
  StartAtFilesPage({project_});
  Click("cmdNext");
}

void WindowTest::Click(const char* name) {
  auto& button = Find<QAbstractButton>(name);
  ASSERT_TRUE(button.isVisible()) << name;
  // Clicks near the left edge, not in the middle: check boxes and radio buttons react on their
  // mark and caption, and a wide one may be empty in its centre.
  QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
}

void WindowTest::ClickRow(const char* list, int row, Qt::KeyboardModifiers modifiers) {
  const auto& view = Find<QListWidget>(list);
  const QRect place = view.visualItemRect(view.item(row));
  // 60 pixels in, the click misses the tick box at the start of the row and selects the row
  // instead. ClickTick aims at 9 pixels to hit that box.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, place.topLeft() + QPoint(60, 5));
  QCoreApplication::processEvents();
}

void WindowTest::ClickTick(const char* list, int row) {
  const auto& view = Find<QListWidget>(list);
  const QRect place = view.visualItemRect(view.item(row));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {place.left() + 9, place.center().y()});
}

void WindowTest::Type(const char* box, const QString& text) {
  auto& control = Find(box);
  control.setFocus();
  // Selects the old content, so the first character typed replaces it.
  QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
  // A line end is sent as Enter. Other characters have to be Latin-1, as toLatin1 gives 0 for the
  // rest.
  for (const QChar c : text) QTest::keyClick(&control, c == '\n' ? '\r' : c.toLatin1());
}

void WindowTest::PressAccessKey(char key, const char* button) {
  Activate(Front());
  bool clicked = false;
  // Ends the connection when the function returns; the lambda refers to a local variable and must
  // not be called later. It is declared after clicked and so goes first.
  const QObject context;
  QObject::connect(&Find<QAbstractButton>(button), &QAbstractButton::clicked, &context,
                   [&] { clicked = true; });
  QTest::keyClick(&Front(), key, Qt::AltModifier);
  // Qt answers an access key with an animated click, which arrives a moment after the key.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clicked; })) << button;
}

// The first key opens a menu with Alt, the others are sent to whichever popup is then open: "fx"
// is Alt+F, then X. A single key leaves the menu open, and the caller has to close it.
void WindowTest::ChooseFromMenu(std::string_view keys) {
  Activate(*window_);
  QTest::keyClick(&*window_, keys.front(), Qt::AltModifier);
  for (const char key : keys.substr(1)) {
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), key);
  }
}

bool WindowTest::CloseMenu() {
  QWidget* menu = QApplication::activePopupWidget();
  if (menu != nullptr) QTest::keyClick(menu, Qt::Key_Escape);
  return menu != nullptr;
}

// Records the name after each press, so the control that had the focus at the start is listed only
// if the walk comes back to it.
std::vector<std::string> WindowTest::FocusWalk(bool backwards, std::size_t presses) {
  std::vector<std::string> names;
  for (std::size_t press = 0; press < presses; ++press) {
    QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    names.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  return names;
}

std::string WindowTest::Text(const char* label) {
  // Read as a property, so labels, line edits and buttons can all be asked. A widget without a
  // text gives an empty string.
  return Find(label).property("text").toString().toStdString();
}

std::vector<std::string> WindowTest::Rows(const char* list) {
  const QAbstractItemModel& model = *Find<QAbstractItemView>(list).model();
  std::vector<std::string> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex index = model.index(row, 0);
    // A row that cannot be ticked has no check state; it reads as 0, which is unticked, and gets
    // no "+".
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    rows.push_back(index.data().toString().toStdString() + (ticked ? "+" : ""));
  }
  return rows;
}

std::vector<std::string> WindowTest::FileMenuItems() {
  ChooseFromMenu("f");
  std::vector<std::string> items;
  for (const QAction* item : Find<QMenu>("mnuFile").actions()) {
    // Texts keep their "&", so the expected lists also pin the access keys.
    if (item->isVisible() && !item->isSeparator()) items.push_back(item->text().toStdString());
  }
  CloseMenu();
  return items;
}

}  // namespace quilmar

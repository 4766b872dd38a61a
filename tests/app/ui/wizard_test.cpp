/*
 * Drives the wizard's main window with simulated clicks and keys and checks what its pages show.
 * The tests go through the fixture: a Start call builds the window, Click, Type and the menu
 * helpers act on it, and Rows and Text read it back by control name. The file dialog, message
 * boxes and desktop are stood for by User and Shell, which hold prepared answers and record
 * requests. Moving on to the files page can leave a menu open, so the tests close it with
 * CloseMenu before they work the page behind it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/ui/window_fixture.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using WizardPages = WindowTest;

TEST_F(WizardPages, AccessKeysLeadThroughAllPagesAndBack) {
  Start({project_});
  EXPECT_EQ(Text("Label2"), "VB Cross-Reference Wizard");
  EXPECT_FALSE(Find("cmdPrevious").isEnabled());
  EXPECT_THAT(FileMenuItems(), ElementsAre("E&xit"));

  PressAccessKey('n', "cmdNext");
  EXPECT_EQ(Text("Label2"), "Options affecting size of output");
  EXPECT_FALSE(CloseMenu());

  // Unlike the options page before it, the files page comes up with its menu open. CloseMenu both
  // reports this and clears it, so that the next access key reaches the window and not the menu.
  PressAccessKey('n', "cmdNext");
  EXPECT_TRUE(CloseMenu());
  EXPECT_THAT(FileMenuItems(), ElementsAre("&Open", "&Find", "E&xit"));
  EXPECT_THAT(Rows("List2"), ElementsAre(form_, module_));

  PressAccessKey('n', "cmdNext");
  EXPECT_EQ(Text("cmdNext"), "&Go !");
  EXPECT_THAT(Rows("List3"), ElementsAre("LEVEL+", "QUIET", "Win32+", "Win16"));

  // Going back empties the switch list, but both files stay selected, so the user can go forward
  // again without choosing them anew.
  PressAccessKey('p', "cmdPrevious");
  EXPECT_EQ(Text("Label2"), "Files to Process");
  EXPECT_THAT(Rows("List3"), IsEmpty());
  EXPECT_THAT(Find<QListWidget>("List2").selectedItems(), SizeIs(2));
}

TEST_F(WizardPages, TabAndShiftTabWalkEveryControlOfThePageInReadingOrder) {
  // From Exit round to Exit. Of the two levels, only the chosen one is a stop, as in any group.
  const std::vector<std::vector<std::string>> pages = {
      {"Option5", "cmdNext", "cmdExit"},
      {"chkpoptions(0)", "chkpoptions(1)", "chkpoptions(2)", "chkpoptions(3)", "cmdPrevious",
       "cmdNext", "cmdExit"},
      {"List2", "Commandx(0)", "Commandx(1)", "Commandx(2)", "cmdPrevious", "cmdNext", "cmdExit"},
      {"List3", "Command1", "Command2", "txtXtra", "Command3", "cmdPrevious", "cmdNext",
       "cmdExit"}};
  Start({project_});
  for (const std::vector<std::string>& stops : pages) {
    CloseMenu();
    Find("cmdExit").setFocus();
    EXPECT_THAT(FocusWalk(false, stops.size()), testing::ElementsAreArray(stops));
    // The walk starts with the focus on Exit, so Exit is reached last in either direction.
    // Reversing therefore skips it and appends it again: Option5, cmdNext, cmdExit becomes
    // cmdNext, Option5, cmdExit.
    std::vector<std::string> backwards(stops.rbegin() + 1, stops.rend());
    backwards.push_back(stops.back());
    EXPECT_THAT(FocusWalk(true, stops.size()), testing::ElementsAreArray(backwards));
    Click("cmdNext");
  }
}

TEST_F(WizardPages, LevelAndIncludeOptionsAreThereAtTheNextStart) {
  // Stored options outlive a window. With the section gone the boxes start from their defaults, so
  // that each click below turns a box on and not off.
  Ini.DeleteIniSection("Startup");
  Start({project_});
  Click("Option3");
  Click("cmdNext");
  Click("chkpoptions(1)");
  Click("chkpoptions(2)");
  Click("cmdNext");
  CloseMenu();
  Click("cmdNext");
  Click("cmdExit");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(Ini.GetIniValue("Startup", "OpLevel"), "2");

  // This replaces the window, so the ticks read below can come only from what the first one
  // stored.
  Start();
  std::vector<bool> ticks;
  for (const char* name :
       {"Option3", "chkpoptions(0)", "chkpoptions(1)", "chkpoptions(2)", "chkpoptions(3)"}) {
    ticks.push_back(Find<QAbstractButton>(name).isChecked());
  }
  EXPECT_THAT(ticks, ElementsAre(true, false, true, true, false));
}

// No answer is prepared at first, so the dialog of the first click brings no file and the second
// click opens the menu instead. The third click is the dialog's turn again, and now it finds the
// project.
TEST_F(WizardPages, NextWithoutFilesOffersTheDialogAndTheMenuInTurn) {
  StartAtFilesPage();
  Click("cmdNext");
  EXPECT_THAT(User.OpenRequests, SizeIs(1));
  EXPECT_FALSE(CloseMenu());
  Click("cmdNext");
  EXPECT_TRUE(CloseMenu());

  User.ChosenFiles = {{project_}};
  Click("cmdNext");
  CloseMenu();
  EXPECT_EQ(Text("Label2"), "Files in project Shop.vbp");
  EXPECT_THAT(Rows("List2"), ElementsAre(module_, form_));
}

TEST_F(WizardPages, FailedPreprocessingStaysOnTheFilePage) {
  StartAtFilesPage({project_});
  // The module must vanish after the project has been listed and before Next, so that the failure
  // comes from reading the file and not from building the list.
  std::filesystem::remove(module_);
  Click("cmdNext");
  EXPECT_THAT(User.Messages, SizeIs(1));
  EXPECT_TRUE(Find("List2").isVisible());
}

TEST_F(WizardPages, FilesAreSelectedAndRemoved) {
  StartAtFilesPage({project_});
  Click("Commandx(1)");
  EXPECT_EQ(Text("lblInfo"), "2 Files selected");
  // A plain click selects this row alone, which is the form. The first Commandx(2) removes it, and
  // the second finds nothing selected and leaves the module in place.
  ClickRow("List2", 0);
  EXPECT_EQ(Text("lblInfo"), "1 Files selected");
  Click("Commandx(2)");
  EXPECT_EQ(Text("lblInfo"), "0 Files selected");
  Click("Commandx(2)");
  EXPECT_THAT(Rows("List2"), ElementsAre(module_));
}

TEST_F(WizardPages, OpenedFileBecomesARecentOne) {
  const Path odd = Work.Write("R&D, 2;3.bas", "");
  StartAtFilesPage();
  // One answer for each of the three dialogs. The last one picks two files at once and leaves no
  // trace among the recent files.
  User.ChosenFiles = {{project_}, {odd}, {module_, form_}};
  for (int dialog = 0; dialog < 3; ++dialog) ChooseFromMenu("fo");

  StartAtFilesPage();
  // The latest file comes first. The ampersand in its name is doubled, since a single one would
  // mark an access key in a menu.
  EXPECT_THAT(FileMenuItems(), ElementsAre("&Open", "&Find", testing::EndsWith("/R&&D, 2;3.bas"),
                                           testing::EndsWith("/Shop.vbp"), "E&xit"));
  ChooseFromMenu("f2");
  // The same key picks another file this time: opening the project moved it to the first place and
  // pushed the odd file down to the second.
  ChooseFromMenu("f2");
  EXPECT_THAT(Rows("List2"), ElementsAre(module_, odd, form_));

  std::filesystem::remove(odd);
  ChooseFromMenu("f1");
  EXPECT_THAT(User.Messages, ElementsAre("File not found:" + odd.string()));
}

TEST_F(WizardPages, CancelledDialogsLeaveTheListAsItWas) {
  StartAtFilesPage({project_});
  Click("Commandx(0)");
  ChooseFromMenu("fo");
  EXPECT_THAT(User.OpenRequests, SizeIs(2));
  EXPECT_THAT(Rows("List2"), ElementsAre(form_, module_));
  Click("cmdNext");
  EXPECT_THAT(Rows("List3"), testing::Contains("LEVEL+"));
}

TEST_F(WizardPages, DroppedFilesJoinTheListAndAreNotMoved) {
  StartAtFilesPage({module_});
  QMimeData files;
  // The project brings in its module and form, but the module is listed already and stays a single
  // row. The web address adds nothing.
  files.setUrls({QUrl::fromLocalFile(FromPath(project_)), QUrl("https://example.org/x.bas")});
  const QPoint place = Find("List2").mapTo(&*window_, QPoint(20, 20));
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  // Shift asks for a move, and the source offers one. The window must settle for a copy, because a
  // source may delete its files after a move.
  QDragEnterEvent enter(place, actions, &files, Qt::LeftButton, Qt::ShiftModifier);
  QDropEvent drop(place, actions, &files, Qt::LeftButton, Qt::ShiftModifier);
  // The enter event has to come first, as Qt hands the drop to the widget that accepted the drag.
  QApplication::sendEvent(window_->windowHandle(), &enter);
  QApplication::sendEvent(window_->windowHandle(), &drop);
  QApplication::processEvents();

  EXPECT_THAT(Rows("List2"), ElementsAre(module_, form_));
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

TEST_F(WizardPages, SwitchesAreInvertedRemovedAndAdded) {
  StartAtSwitchesPage();
  // Command2 removes the selected rows, and with none selected it changes nothing. With Win32
  // selected it takes that row out, and Command1 then inverts the ticks of the three that remain.
  Click("Command2");
  ClickRow("List3", 2);
  Click("Command2");
  Click("Command1");
  Type("txtXtra", "e.g. Debug=True\n");
  EXPECT_THAT(Rows("List3"), ElementsAre("LEVEL", "QUIET+", "Win16+"));

  // Colons and semicolons both separate entries, empty pieces and blanks are skipped, and a value
  // of 1 ticks the row while 0 does not. Accepting the text also builds the list anew, so the
  // removed Win32 and the earlier ticks are back.
  Type("txtXtra", "DEBUG=1::TRACE=0;X=1; Y=0\n");
  EXPECT_THAT(Rows("List3"),
              ElementsAre("LEVEL+", "QUIET", "Win32+", "Win16", "DEBUG+", "TRACE", "X+", "Y"));
  EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(WizardPages, MenuCommandsReachTheDesktopAndTheUser) {
  StartAtFilesPage();
  ChooseFromMenu("ff");
  EXPECT_THAT(Shell.OpenedFolders, ElementsAre(Program.Root()));
  EXPECT_THAT(User.Messages, IsEmpty());
  // Only the refused folder leads to a message. The setting is put back before the next command,
  // and the messages are then compared in the order in which they came.
  Shell.ShowsFolders = false;
  ChooseFromMenu("ff");
  Shell.ShowsFolders = true;
  ChooseFromMenu("ha");
  EXPECT_THAT(User.Messages, ElementsAre("Cannot show the folder " + Program.Root().string(),
                                         testing::StartsWith("Quilmar ")));
  ChooseFromMenu("oi");
  EXPECT_THAT(User.InputPrompts, ElementsAre("Enter/Add Special characters for your language"));

  // One menu item serves both ways, so choosing it twice sets the flag and clears it.
  for (const bool onTop : {true, false}) {
    ChooseFromMenu("oat");
    EXPECT_EQ(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
  }
}

}  // namespace
}  // namespace quilmar

/*
 * Drives the keyword dialog with mouse and keys as a user would, and checks the lists it shows
 * against the settings file it writes. The fixture writes two small languages, starts the main
 * window and opens the dialog from the menu. From then on the inherited helpers look for controls
 * in the dialog, because Front is overridden. Edits live in the dialog until Command3 stores them
 * or Command4 drops them, so the tests compare the rows on screen and the file on disk separately.
 */
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "app/language_entries.h"
#include "app/ui/window_fixture.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The keys are out of alphabetical order on purpose for the tests: rows are shown sorted, so AS,
// stored as Key3, is row 0. Tests that expect an untouched file compare it with this text byte for
// byte.
constexpr std::string_view TwoLanguages = R"([Languages]
language1=Basic
language2=Other
[Basic]
Key1=PRINT/&/R/
Key2=CONST/K/R/
Key3=AS/o/L/
Key4=GOTO/*/R/
Object1=FORM
Object2=APP
Object3=FONT
[Other]
Key1=BEGIN/&/R/
)";

class KeywordDialog : public WindowTest {
 protected:
  void SetUp() override {
    Program.Write("Quilmar.ini", TwoLanguages);
    Ini.Reload();
    Start();
    ChooseFromMenu("ok");
  }

  // Searches anew on each call, so no pointer to a dialog is kept. The first window of that name
  // is returned whether or not it is visible, which lets tests ask if it has closed.
  QWidget& Front() override {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "frmBlock") return *window;
    }
    throw std::runtime_error("no keyword dialog");
  }

  /// Keys go to the window that has them.
  void TakeKeys() {
    Front().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Front(); }));
  }

  // Sends one Down key, so the result depends on the entry the combo box shows at that moment.
  void ChooseNext(const char* combo) { QTest::keyClick(&Find(combo), Qt::Key_Down); }
  // Slots are 100 pixels wide: 150 hits the second tab and 250 the third slot, which has no
  // caption.
  void ClickTab(int x) { QTest::mouseClick(&Find("Picture1"), Qt::LeftButton, {}, {x, 10}); }
};

TEST_F(KeywordDialog, ApplyStoresTheEditsAndKeepsTheCodesOfOtherRows) {
  EXPECT_EQ(Front().windowTitle(), "Basic Processing Options");
  EXPECT_THAT(Rows("List4"), ElementsAre("AS", "CONST", "GOTO", "PRINT+"));
  EXPECT_EQ(Text("Text13"), "AS");

  // Ticking AS turns its code "o" into "&". CONST is not touched and must keep "K", a code that a
  // tick or its absence could not express.
  ClickTick("List4", 0);
  ClickRow("List4", 2);
  Click("Command8");
  // The first click removed GOTO and the second must remove nothing, or CONST or PRINT would be
  // missing below.
  Click("Command8");
  // With GOTO gone, row 2 is PRINT. It gets the next value of Combo2, stored as true, and BEEP,
  // added afterwards, is stored with the same value.
  ClickRow("List4", 2);
  ChooseNext("Combo2");
  Click("Command9");
  Type("Text13", "beep");
  ChooseNext("Combo3");
  Click("Command7");
  Click("Command3");

  EXPECT_FALSE(Front().isVisible());
  EXPECT_THAT(ReadLanguageEntries(Ini, "Basic").Keywords,
              ElementsAre(KeywordEntry{"AS", "&", true}, KeywordEntry{"BEEP", "*", true},
                          KeywordEntry{"CONST", "K", false}, KeywordEntry{"PRINT", "&", true}));
}

TEST_F(KeywordDialog, ObjectsAreAddedLocatedAndRemoved) {
  ClickTab(150);
  Type("Text7", " ball ");
  Click("Command6");
  // The name was trimmed and put in capitals by the first click, so the second finds BALL already
  // in the list.
  Click("Command6");
  Type("Text7", "zzz\n");
  EXPECT_THAT(User.Messages, ElementsAre("Its in there", "not found"));

  ClickRow("List3", 0);
  EXPECT_EQ(Text("Text7"), "APP");
  // Enter looks for the first name that starts with the text, here FONT, and adds it to the
  // selection that already holds APP. One click on Command5 then removes both, which leaves BALL
  // and FORM.
  Type("Text7", "fo\n");
  Click("Command5");
  Click("Command3");
  EXPECT_THAT(ReadLanguageEntries(Ini, "Basic").Objects, ElementsAre("BALL", "FORM"));
}

TEST_F(KeywordDialog, EditsLastUntilCancelOrAnotherLanguage) {
  Click("Command8");
  // Choosing the menu item again brings back the same dialog with AS still removed, not a fresh
  // copy of the file.
  ChooseFromMenu("ok");
  EXPECT_THAT(Rows("List4"), ElementsAre("CONST", "GOTO", "PRINT+"));

  ChooseNext("Combo1");
  EXPECT_THAT(Rows("List4"), ElementsAre("BEGIN+"));
  // Right after the change of language no row is selected, so there is nothing to change and the
  // dialog says so.
  Click("Command9");
  EXPECT_THAT(User.Messages, ElementsAre("Invalid selection"));

  Click("Command4");
  ChooseFromMenu("ok");
  EXPECT_THAT(Rows("List4"), testing::SizeIs(4));
  EXPECT_EQ(Slurp(Ini.IniFileName()), TwoLanguages);
}

TEST_F(KeywordDialog, TypedNameMakesANewLanguageOfTheLists) {
  // "Bas" is the beginning of "Basic". If the box completed it, the lists would go into the
  // existing language instead of a new one.
  Type("Combo1", "Bas");
  Click("Command3");
  // The new section is numbered in the order of the list, so PRINT is Key4 there, while Basic
  // keeps it at Key1.
  EXPECT_EQ(Ini.GetIniValue("Bas", "Key4"), "PRINT/&/R/");
  EXPECT_EQ(Ini.GetIniValue("Bas - FIXED", "MaxMacros"), "0");
  EXPECT_EQ(Ini.GetIniValue("Basic", "Key1"), "PRINT/&/R/");
}

TEST_F(KeywordDialog, FailedWriteIsReportedAndLosesNoEdit) {
  Click("Command8");
  std::filesystem::remove(Ini.IniFileName());
  // A folder in the place of the file makes writing fail whatever rights the test runs with.
  std::filesystem::create_directory(Ini.IniFileName());
  Click("Command3");
  EXPECT_THAT(User.Messages, ElementsAre(StartsWith("Could not write ")));
  EXPECT_TRUE(Front().isVisible());
  EXPECT_THAT(Rows("List4"), ElementsAre("CONST", "GOTO", "PRINT+"));
}

TEST_F(KeywordDialog, EnterPressesOnlyAButtonWithTheFocusAndEscapeCloses) {
  // Focus is only given to a widget of the active window, so without this the keys would go
  // astray.
  TakeKeys();
  const auto pressEnterIn = [this](const char* control) {
    Find(control).setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  };
  // Enter on the focused button removes AS. In the loop three rows must remain, which shows that
  // Command8 was not pressed again, and a visible dialog shows that Command3 and Command4 were not
  // either.
  pressEnterIn("Command8");
  for (const char* box : {"Text13", "Combo1", "Combo3"}) {
    pressEnterIn(box);
    ASSERT_TRUE(Front().isVisible()) << box;
    EXPECT_THAT(Rows("List4"), ElementsAre("CONST", "GOTO", "PRINT+")) << box;
  }
  // None looks as if Enter in a box would press it.
  for (const QPushButton* button : Front().findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Front().isVisible());
  EXPECT_EQ(Slurp(Ini.IniFileName()), TwoLanguages);
}

TEST_F(KeywordDialog, TabWalksThePageShownAndCtrlTabSwitchesPages) {
  const std::vector<std::string> keywords = {"List4",    "Text13",   "Combo3",   "Combo2",
                                             "Command7", "Command9", "Command8", "Command3",
                                             "Command4", "Combo1"};
  const std::vector<std::string> objects = {"List3",    "Text7",    "Command6", "Command5",
                                            "Command3", "Command4", "Combo1"};
  TakeKeys();
  // Ctrl+Shift+Tab reaches a window as Ctrl+Shift+Backtab, or as the keyboard map reads it back.
  using Press = std::pair<Qt::Key, Qt::KeyboardModifiers>;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  // Each round goes to the object page and back, so the next one starts on the keyword page again.
  for (const auto& [key, modifiers] :
       {Press(Qt::Key_Tab, Qt::ControlModifier), Press(Qt::Key_Backtab, ctrlShift),
        Press(Qt::Key_Tab, ctrlShift)}) {
    const auto switchPage = [key = key, modifiers = modifiers] {
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // Combo1 is the last stop. Starting there, the first Tab wraps round to the list, and as many
    // presses as there are names end on Combo1 again, so an extra stop would show.
    Find("Combo1").setFocus();
    EXPECT_THAT(FocusWalk(false, keywords.size()), testing::ElementsAreArray(keywords));
    switchPage();
    ASSERT_TRUE(Find("List3").isVisible()) << key << " " << modifiers.toInt();
    // Changing the page has to move the focus as well, since the control that had it may now be
    // hidden.
    EXPECT_EQ(QApplication::focusWidget(), &Find("Text7"));
    Find("Combo1").setFocus();
    EXPECT_THAT(FocusWalk(false, objects.size()), testing::ElementsAreArray(objects));
    switchPage();
    EXPECT_TRUE(Find("List4").isVisible());
  }

  // A slot without a caption is no page to go to.
  Find("Text13").setFocus();
  ClickTab(250);
  EXPECT_EQ(QApplication::focusWidget(), &Find("Text13"));
  EXPECT_TRUE(Find("Text13").isVisible());
}

}  // namespace
}  // namespace quilmar

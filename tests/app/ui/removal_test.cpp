/*
 * Checks that unreferenced routines are cut out of a source file on disk, from the browser's menu
 * and from the clean phase. The fixture writes one module made of three blocks and runs the
 * analysis on it. Because the module is put together from Live, First and Last, the text expected
 * after a removal is simply the blocks that remain. Each question to the user takes one prepared
 * answer.
 */
#include <string>

#include <QAction>

#include "app/ui/window_fixture.h"

namespace quilmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string Live = "Attribute VB_Name = \"Main\"\nSub Main()\n Main\nEnd Sub\n";
const std::string First = "Sub First()\nEnd Sub\n";
const std::string Last = "Sub Last()\nEnd Sub\n";

class Removal : public WindowTest {
 protected:
  void SetUp() override {
    Work.Write("Main.bas", Live + First + Last);
    Ini.SetIniValue("Startup", "OpLevel", "1");
    StartAtSwitchesPage();
    Click("cmdNext");
  }

  // The line end presses Enter in each combo box, which makes it take the typed choice. Check2
  // then narrows the list to unreferenced routines.
  void ShowUnreferencedRoutines() {
    Type("Combo1", "Routines\n");
    Type("Check1", "Main.bas\n");
    Click("Check2");
  }

  /// Agrees to the removal, and to nothing else.
  void Remove(const char* item) {
    // Replaces answers left over from an earlier call, so each removal starts with exactly one.
    User.Answers = {true};
    ASSERT_TRUE(Find<QAction>(item).isVisible());
    Find<QAction>(item).trigger();
  }
};

TEST_F(Removal, TakesOneRoutineAndAfterAnotherRunTheWholeList) {
  ShowUnreferencedRoutines();
  Remove("mnuRemoveFromFile");
  EXPECT_EQ(Slurp(module_), Live + Last);
  EXPECT_THAT(Rows("List4"), ElementsAre("Last"));

  // The positions found by the analysis no longer fit this text. Cutting by them would hit the
  // wrong lines, so the removal must be refused.
  Work.Write("Main.bas", Live + Last + First);
  Remove("mnuRemoveFromFile");
  EXPECT_THAT(User.Messages, Contains(HasSubstr("has been changed since it was analysed")));

  // Closing the browser leads back to the file page, and two clicks on cmdNext analyse the file as
  // it is now.
  window_->close();
  Click("cmdNext");
  Click("cmdNext");
  ShowUnreferencedRoutines();
  Remove("mnuremoveAllFromFile");
  EXPECT_EQ(Slurp(module_), Live);
}

TEST_F(Removal, CleanFilePhaseRewritesTheChosenFile) {
  window_->GotoCleanPhase();
  Type("Check1", "Main.bas\n");
  ASSERT_THAT(Rows("List4"), ElementsAre("First", "Last"));
  User.Answers = {true, true, true};
  Click("cmdClean");
  EXPECT_EQ(Slurp(module_), Live);
}

}  // namespace
}  // namespace quilmar

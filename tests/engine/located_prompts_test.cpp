/*
 * Checks a wrapper that puts the file name and line in front of messages on their way to the user.
 * The evaluator reports through it, so an error carries the location that was set last before the
 * calculation. Questions and inputs go through untouched.
 */
#include "engine/located_prompts.h"

#include <gmock/gmock.h>

#include "core/evaluator.h"
#include "support/fakes.h"

namespace quilmar {
namespace {

using testing::ElementsAre;

TEST(LocatedPrompts, AMessageNamesTheFileAndLineOfTheDirective) {
  FakePrompts user;
  LocatedPrompts located(user);
  CSymbolTable symbols;
  CEval eval(symbols, located);

  located.SetLocation(Path("projects") / "Legacy" / "Module1.bas", 12);
  EXPECT_EQ(eval.Calculate("FAST_PATH And Not CStr(MODE)"), 0);
  // The name is cut at backslashes as well, because project paths may be Windows ones. A failed
  // calculation gives 0 besides its message.
  located.SetLocation("C:\\Legacy\\Form 1.frm", 3);
  EXPECT_EQ(eval.Calculate("1 / 0"), 0);

  EXPECT_THAT(user.Messages, ElementsAre("Module1.bas, line 12: syntax error, token = '('",
                                         "Form 1.frm, line 3: Division by zero"));
}

TEST(LocatedPrompts, QuestionsAndInputsPassUnchanged) {
  FakePrompts user;
  user.Answers = {true};
  user.Inputs = {"typed"};
  LocatedPrompts located(user);
  located.SetLocation("Module1.bas", 1);

  EXPECT_TRUE(located.Confirm("Go on?"));
  EXPECT_EQ(located.Input("Value:", "Switch", "1"), "typed");
  EXPECT_THAT(user.Questions, ElementsAre("Go on?"));
  EXPECT_THAT(user.InputPrompts, ElementsAre("Value:"));
  EXPECT_THAT(user.InputDefaults, ElementsAre("1"));
}

TEST(LocatedPrompts, BeforeAnyLocationAMessageIsAsItWas) {
  FakePrompts user;
  LocatedPrompts located(user);
  located.Message("Overflow");
  EXPECT_THAT(user.Messages, ElementsAre("Overflow"));
}

}  // namespace
}  // namespace quilmar

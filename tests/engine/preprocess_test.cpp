/*
 * Checks what is prepared before a run: the table of conditional switches, the options stored in
 * the settings, and the refusal of files that cannot be used. Switches makes a plan from one file
 * and shows the table it holds. A project's constants must be set before that, because planning
 * merges them with those of the file.
 */
#include "engine/preprocess.h"

#include "engine/engine_fixture.h"

namespace quilmar {
namespace {

class Preprocessing : public EngineTest {
 protected:
  /// The switches, as "name=value", without True and False.
  Texts Switches(const std::string& code) {
    const CSymbolTable symbols = Plan({{"a.bas", code}}).CondSymbols;
    Texts switches;
    // True and False are entries 0 and 1, so the switches start at 2.
    for (int at = 2; at < symbols.Count(); ++at) {
      switches.push_back(symbols.Item(at) + "=" +
                         std::to_string(static_cast<int>(symbols.Value(at))));
    }
    return switches;
  }

  RunObserver unseen_;
};

TEST_F(Preprocessing, FindsConstantsOnlyWhereTheyBeginALine) {
  // D takes the value that A already has, 1 + 1 = 2.
  EXPECT_THAT(
      Switches("  #const A = 1 + 1 ' two\n' #Const B = 1\ns = \"#Const C = 1\"\n#Const D = A"),
      ElementsAre("A=2", "D=2", "Win32=-1", "Win16=0"));
}

TEST_F(Preprocessing, TheProjectsValuesWinOverAFilesButNotOverThePlatform) {
  Project.CondCompList = {"a = 1 ", " Win32 = 0"};
  EXPECT_THAT(Switches("#Const A = 2\n"), ElementsAre("A=1", "Win32=-1"));
  Project.CondCompList = {"Win16 = 1"};
  EXPECT_THAT(Switches(""), ElementsAre("Win16=0"));
}

TEST_F(Preprocessing, StoresTheIncludeOptions) {
  Options = {.DoLiterals = true, .SkipFormDefs = false};
  // Called for its effect: making the plan stores the options. Those not named above have their
  // defaults.
  Switches("");
  Texts values;
  for (const char* key : {"OneLetter", "Literals", "Comments", "Blanks"}) {
    values.push_back(Ini.GetIniValue("Startup", key));
  }
  EXPECT_THAT(values, ElementsAre("0", "1", "1", "0"));
}

TEST_F(Preprocessing, SaysWhyItFails) {
  // A regular file that not even root can read from its start.
  const Path unreadable = "/proc/self/mem";
  const Path missing = Work / "gone.bas";
  // The calls fail at successive steps: nothing selected, no file status, no readable text.
  EXPECT_FALSE(Process({}, Project, Options, All, unseen_));
  EXPECT_FALSE(Process({missing}, Project, Options, All, unseen_));
  EXPECT_FALSE(Process({unreadable}, Project, Options, All, unseen_));
  EXPECT_THAT(User.Messages,
              ElementsAre("Select which files to process from the list first",
                          "FileStatsSave Failed for " + missing.string() + " - aborting run",
                          "Cannot access file /proc/self/mem"));
}

}  // namespace
}  // namespace quilmar

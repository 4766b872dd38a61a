/*
 * Checks what is read from the settings at startup: whether the program can run at all, and how
 * large the browser window opens.
 */
#include "app/startup_settings.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::StartsWith;

TEST(StartupSettings, ProgramNeedsItsSettingsFileWithLanguagesInARow) {
  const TempFolder folder;
  EXPECT_EQ(StartupProblem(Settings(folder.Root())),
            "Missing ini file " + (folder / "Quilmar.ini").string() +
                "\r\nCopy to exec's directory and try again");

  // language2 is missing between 1 and 3, which counts as an error. An empty file, with no
  // languages at all, is accepted below.
  folder.Write("Quilmar.ini", "[Languages]\nlanguage1=A\nlanguage3=C\n");
  EXPECT_THAT(StartupProblem(Settings(folder.Root())), StartsWith("error in Form load\r\n"));

  folder.Write("Quilmar.ini", "");
  EXPECT_EQ(StartupProblem(Settings(folder.Root())), "");
}

TEST(StartupSettings, BrowserOpensAsItWasLeftUnlessThatIsSmallOrOffTheScreen) {
  constexpr WindowTwips Screen{15000, 9000};
  // Saved size on the left, opened size on the right. Width and height are judged separately: 7440
  // is too narrow and becomes 9000 while its height of 8000 stays. A value equal to the screen is
  // kept, as 15000 and 9000 show, but 15015 falls back to 9000 and 10000 to 6800.
  const std::vector<std::pair<WindowTwips, WindowTwips>> cases = {
      {{0, 0}, {9000, 6800}},
      {{7440, 8000}, {9000, 8000}},
      {{15000, 10000}, {15000, 6800}},
      {{15015, 9000}, {9000, 9000}},
  };
  Sandbox sandbox;
  for (const auto& [left, opened] : cases) {
    SaveBrowserSize(sandbox.Ini, left);
    EXPECT_EQ(ReadBrowserSize(sandbox.Ini, Screen), opened) << left.Width << " by " << left.Height;
  }
}

}  // namespace
}  // namespace quilmar

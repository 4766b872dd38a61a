/*
 * Checks the list of recently used files: its order, its limit of nine, how it is cleaned on
 * loading, and how long paths are shortened for display. The list is filled through recent_ and
 * then read by a second object built from the settings on disk, so that only what was really
 * stored counts. Files are created for real, because entries whose file is missing are not kept.
 */
#include "app/recent_files.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;

class Recent : public testing::Test, protected Sandbox {
 protected:
  Path File(int number) const { return Work.Write(std::to_string(number) + ".bas", ""); }

  // Reads the settings afresh from the program folder instead of using Ini, so nothing held in
  // memory can make up for a value that was not saved.
  std::vector<Path> AfterRestart() const {
    Settings ini(Program.Root());
    RecentFiles recent(ini);
    recent.LoadMRU();
    return recent.Files();
  }

  RecentFiles recent_{Ini};
};

TEST_F(Recent, NewestComesFirstAndTheTenthDropsOut) {
  // After 0 to 9 the list holds 9 down to 1, and 0 has dropped out. Adding 6 again moves it to the
  // front without costing another entry.
  for (const int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 6}) recent_.AddMRU(File(number));
  recent_.AddMRU(Work / "missing.bas");
  EXPECT_THAT(AfterRestart(), ElementsAre(File(6), File(9), File(8), File(7), File(5), File(4),
                                          File(3), File(2), File(1)));
}

TEST_F(Recent, LoadingClearsWhatIsGoneOrRepeatedAndSavingClosesTheGaps) {
  const std::vector<std::string> stored = {Work / "gone.bas", File(1), "Not Used", Work / "./1.bas",
                                           File(2)};
  const auto key = [](int position) { return "RecentFile" + std::to_string(position); };
  const auto values = [&] {
    std::vector<std::string> now(stored.size());
    for (int at = 0; at < std::ssize(now); ++at) now[at] = Ini.GetIniValue("Recent Files", key(at));
    return now;
  };
  for (int at = 0; at < std::ssize(stored); ++at) {
    Ini.SetIniValue("Recent Files", key(at), stored[at]);
  }

  recent_.LoadMRU();
  // Loading blanks the missing file and "./1.bas", which is 1.bas spelled differently, but moves
  // nothing. The gaps close on saving, when "Not Used" goes too.
  EXPECT_THAT(values(), ElementsAre("", File(1), "Not Used", "", File(2)));
  recent_.SaveMRU();
  EXPECT_THAT(values(), ElementsAre(File(1), File(2), "", "", ""));
}

TEST_F(Recent, LongPathSurvivesARestart) {
  const Path file = Work.Write(Path(std::string(200, 'a')) / std::string(200, 'b') / "x.bas", "");
  recent_.AddMRU(file);
  EXPECT_THAT(AfterRestart(), ElementsAre(file));
}

TEST(ShortPathName, LeavesOutWholeFoldersAndNeverTheName) {
  const std::string folder(30, 'f');
  const std::string name(70, 'n');
  EXPECT_EQ(VBGetShortPathName("/home/ann/app.vbp"), "/home/ann/app.vbp");
  // 79 characters are too many. Leaving out "ann" alone would save nothing, as the dots are just
  // as long, so the next folder goes with it and 48 remain.
  EXPECT_EQ(VBGetShortPathName("/home/ann/" + folder + "/" + folder + "/app.vbp"),
            "/home/.../" + folder + "/app.vbp");
  EXPECT_EQ(VBGetShortPathName("/home/" + folder + "/" + name), "/home/.../" + name);
  // 76 characters stay as they are, because no folder lies between the first one and the name.
  EXPECT_EQ(VBGetShortPathName("/home/" + name), "/home/" + name);
}

}  // namespace
}  // namespace quilmar

/*
 * Checks that unused definitions are removed from source files on disk, and that a refusal leaves
 * the file unchanged. Enter() analyses the given sources and builds the table of items, then
 * Clean() queues the user's answers and requests the removal for the first file. The last test
 * calls RemoveDefs() on a buffer alone.
 */
#include "cleanup/clean_phase.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/analysis.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

// The fixture is its own Progress, so BuildTable() reports its captions here and is never
// cancelled.
class CleanFilePhase : public testing::Test, public Analysis, public Progress {
 protected:
  void Begin(const std::string& text) override { captions_.push_back(text); }
  void Percent(int /*percent*/) override {}
  bool Cancelled() override { return false; }

  void Enter(const std::vector<SourceFile>& sources) {
    phase_.emplace(Analyse(sources), All);
    files_ = phase_->BuildTable(*this);
  }

  /// Cleans the first file of all its items but `spared`.
  bool Clean(std::deque<bool> answers, std::string_view spared = {}) {
    std::vector<int> items;
    // The request names items by their index in Items. Enter() must have run, or there is no first
    // file.
    for (int index = 0; index < std::ssize(files_[0].Items); ++index) {
      if (files_[0].Items[index].Name != spared) items.push_back(index);
    }
    User.Answers = std::move(answers);
    return phase_->Clean({0, items, text_});
  }

  std::optional<CleanPhase> phase_;
  std::vector<CleanFile> files_;
  std::vector<std::string> captions_;
  // Kept between calls to Clean(), so the deletions of a declined attempt are still in it at the
  // next one.
  clsAnsiBuffer text_;
};

TEST_F(CleanFilePhase, ListsEachFilesRoutinesAndItemsByTheirLinesInTheFile) {
  Enter({{"a.bas", "Public Const Used = 1\n"},
         {"b.bas", "\nConst K = Used\n\nSub S()\n Const K = 2\nEnd Sub\n"}});
  EXPECT_THAT(captions_,
              ElementsAre("Building indexes for file a.bas", "Building indexes for file b.bas"));
  ASSERT_EQ(files_.size(), 2U);
  EXPECT_TRUE(files_[0].Items.empty());
  EXPECT_THAT(files_[1].RoutineNames, ElementsAre(DeclarationsEntry, "S"));
  EXPECT_THAT(files_[1].RoutineStarts, ElementsAre(1, 3));
  EXPECT_THAT(files_[1].Items,
              ElementsAre(FieldsAre("K", ElementsAre(1, 4)), FieldsAre("S", ElementsAre(3))));
}

TEST_F(CleanFilePhase, RemovesWhatIsListedAndCanGoCleanly) {
  const std::string stays =
      "Const Shared = 1, Used = 2\nDim n(Used)\nPrivate Type Rec\n a As Long\nEnd Type\n";
  const std::string routines =
      "Friend Sub Known()\n live.a = 1\nEnd Sub\nSub Open1()\nSub Spared()\nEnd Sub\nSub Open2()\n";
  Enter({{"a.bas", stays + "Const K = _\n 1\nPrivate Type Idle\n b As Long\nEnd Type\n" +
                       "Dim live As Rec, dead As Rec\n" +
                       "Private Sub Gone()\n Const L = 1\nEnd Sub\n" + routines}});
  // K goes with its continuation line, Idle and Gone go as whole blocks, and dead is cut out of a
  // shared Dim. Shared stays beside the used constant, as do Open1 and Open2, which have no End
  // Sub.
  EXPECT_TRUE(Clean({true, true, true}, "Spared"));

  const Path file = Work / "a.bas";
  EXPECT_THAT(User.Questions,
              ElementsAre("Remove all listed items from file a.bas ?",
                          "Replace file " + file.string() + " ?", StartsWith("File ")));
  EXPECT_EQ(Slurp(file), stays + "Dim live As Rec\n" + routines);
}

TEST_F(CleanFilePhase, AnUnusedVariableGoesButAnUnusedParameterStays) {
  const std::string type = "Type Rec\n x As Long\nEnd Type\n";
  const std::string routine = "Sub Live(a, _\n idle As Rec, _\n b)\nEnd Sub\n";
  Enter({{"a.bas", type + "Dim n, idle As Rec\n" + routine}});
  // Variable and parameter have the same name and type, so only their place tells them apart.
  // Cutting the parameter would no longer fit the callers' arguments.
  EXPECT_TRUE(Clean({true, true, true}, "Live"));
  EXPECT_EQ(Slurp(Work / "a.bas"), type + "Dim n\n" + routine);
}

TEST_F(CleanFilePhase, AnItemSparedAfterADeclinedAttemptStays) {
  const std::string text = "Const A = 1\nConst B = 2\n";
  Enter({{"a.bas", text}});
  EXPECT_FALSE(Clean({true, false}));
  EXPECT_TRUE(text_.Deleted(1));
  EXPECT_EQ(Slurp(Work / "a.bas"), text);

  EXPECT_TRUE(Clean({true, true, true}, "B"));
  EXPECT_EQ(Slurp(Work / "a.bas"), "Const B = 2\n");
}

TEST_F(CleanFilePhase, AChangedOrReadOnlyFileStaysAsItIsAndOnTheList) {
  const std::string text = "Const A = 1\n";
  Enter({{"a.bas", text}});
  // The file now differs from the analysed text and uses A, so removing the constant would break
  // it.
  const Path file = Work.Write("a.bas", text + "Dim n(A)\n");
  EXPECT_FALSE(Clean({true, true, true}));
  EXPECT_EQ(Slurp(file), text + "Dim n(A)\n");

  // The analysed text is put back first, so that only the missing write permission stops the
  // replacement.
  permissions(Work.Write("a.bas", text), std::filesystem::perms::owner_read);
  EXPECT_FALSE(Clean({true, true, true}));
  EXPECT_EQ(Slurp(file), text);
  EXPECT_THAT(User.Messages,
              ElementsAre(StartsWith("Nothing removed"), StartsWith("Cannot replace")));
}

TEST_F(CleanFilePhase, DoesNotGoByARunAtTheMinimumLevel) {
  const std::string text = "Const A = 1\n";
  Options.OpLevel = Level::Minimum;
  Enter({{"a.bas", text}});
  EXPECT_FALSE(Clean({true, true, true}));
  EXPECT_EQ(Slurp(Work / "a.bas"), text);
}

TEST_F(CleanFilePhase, CutsLabelsAndVariablesOutOfTheirLinesAndLeavesObjects) {
  text_.Load("Dim a As Long, b, o As Object\nDone: Beep\n");
  const std::vector<UnrefDef> definitions = {
      {"a", Code::PrivateData, 0}, {"o", Code::ObjectVariable, 0}, {"Done", Code::Label, 1}};
  RemoveDefs(text_, definitions, Analyse({{"a.bas", text_.Text()}}), {});
  // Cutting a takes its type and comma but not the blanks on either side, hence two after Dim. The
  // object variable o is listed too, yet stays.
  EXPECT_EQ(text_.Text(), "Dim  b, o As Object\n Beep\n");
}

}  // namespace
}  // namespace quilmar

/*
 * Runs removals on real source files in a working folder and checks what they leave behind: file
 * bytes, folder contents, questions, messages, clipboard and trash. Given writes and analyses a
 * source and then builds the Remover on the resulting tables; Remove queues the answers and hands
 * over a snapshot of the browser's selection. Disk access passes through hooks that can watch,
 * fail or interfere. The last tests use them to fail each operation in turn and to kill a child
 * process around each one.
 */
#include "cleanup/remover.h"

#include <sys/wait.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "browser/browsed_run.h"
#include "browser/lists.h"
#include "cleanup/messages.h"
#include "core/backup.h"
#include "support/full_disk.h"

namespace quilmar {
namespace {

namespace fs = std::filesystem;

using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The real disk, with a look at each operation before it is carried out or made to fail.
class WatchedDisk : public DiskOperations {
 public:
  // An error returned here stops the operation and goes to the caller, and After is then skipped.
  // After does run when the operation was tried and failed by itself.
  std::function<std::error_code()> Before = [] { return std::error_code(); };
  std::function<void()> After = [] {};
  /// Whether every name that a file is to be given is taken already.
  bool NamesTaken = false;

  std::error_code Read(const Path& path, std::string& bytes) override {
    return Try([&] { return DiskOperations::Read(path, bytes); });
  }
  std::error_code CheckWritable(const Path& path) override {
    return Try([&] { return DiskOperations::CheckWritable(path); });
  }
  std::error_code WriteDraft(const Path& model, std::string_view bytes, Path& draft) override {
    return Try([&] { return DiskOperations::WriteDraft(model, bytes, draft); });
  }
  // A taken name is reported ahead of Before, so the hooks do not count it as an operation.
  // Replace ignores NamesTaken and can still put the new text in place.
  std::error_code Rename(const Path& from, const Path& to) override {
    if (NamesTaken) return make_error_code(std::errc::file_exists);
    return Try([&] { return DiskOperations::Rename(from, to); });
  }
  std::error_code Replace(const Path& from, const Path& to) override {
    return Try([&] { return DiskOperations::Replace(from, to); });
  }
  std::error_code Remove(const Path& path) override {
    return Try([&] { return DiskOperations::Remove(path); });
  }
  std::error_code Link(const Path& from, const Path& to) override {
    if (NamesTaken) return make_error_code(std::errc::file_exists);
    return Try([&] { return DiskOperations::Link(from, to); });
  }

 private:
  std::error_code Try(const std::function<std::error_code()>& operation) const {
    if (const std::error_code error = Before()) return error;
    const std::error_code error = operation();
    After();
    return error;
  }
};

/// One analysed file and a browser's view of it.
struct Bench : BrowsedRun {
  Path File;
  WatchedDisk Disk;
  int Rescreens = 0;
  std::unique_ptr<Remover> Commands;

  // Analyse comes first because the Remover is given the tables that it fills. A test that
  // analyses again builds a new Remover too.
  void Given(const std::string& text, const std::string& name = "a.bas") {
    File = Work / name;
    Analyse({{name, text}});
    Commands = std::make_unique<Remover>(*Tables, All, Disk, [this] { ++Rescreens; });
  }

  BrowserSnapshot View(Category category) {
    Show({category, {.SelModule = 0}, RefView::UnreferencedDefinitions});
    return Browser;
  }

  // The row is set after the name is chosen, because the grid shows the definitions of the chosen
  // entry. Row 1 is the second unreferenced definition of that name.
  BrowserSnapshot View(Category category, std::string_view name, int row = 0) {
    View(category);
    Choose(name);
    Browser.Grid.SetListIndex(row);
    return Browser;
  }

  Texts Listed(Category category) { return TextsOf(View(category).Entries); }

  /// By default: yes to the removal, and no to all else.
  void Remove(Category category, std::string_view name, int row = 0,
              std::deque<bool> answers = {true}) {
    User.Answers = std::move(answers);
    Commands->RemoveFromFile(View(category, name, row));
  }

  // Comparing these names in full shows up a draft or an old version that was left behind. The set
  // sorts them for ElementsAre.
  std::set<std::string> Folder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Work.Root())) {
      names.insert(entry.path().filename());
    }
    return names;
  }
};

class Removal : public testing::Test, public Bench {};

// The byte E9 is é in Windows-1252 but not valid UTF-8 where it stands, so a file that was
// re-encoded on the way would not compare equal. The byte 80 in Dead, the euro sign, does the same
// for backup and trash.
const std::string Kept = "' Caf\xE9\r\nDim n\r\n";
const std::string Dead = "Sub Dead() ' \x80\r\n n = 1\r\nEnd Sub\r\n";

// The answers accept the removal, the backup and the look at the result. The old text ends up
// twice, in the numbered backup and in the trash, and its passing name with .before-removal is
// gone from the folder.
TEST_F(Removal, AsksBacksUpReplacesAndTells) {
  Given(Kept + Dead);
  Remove(Category::Routines, "Dead", 0, {true, true, true});

  const std::string path = File.string();
  EXPECT_THAT(User.Questions, ElementsAre("Remove Sub Dead() ' €\r\nfrom " + path + " ?",
                                          "Backup current " + path + " before saving changes ?",
                                          "Open file for inspection ?"));
  EXPECT_THAT(User.Messages, ElementsAre("File Replaced:" + path));
  EXPECT_EQ(Slurp(File), Kept);
  EXPECT_EQ(Slurp(BackupName(File)), Kept + Dead);
  ASSERT_EQ(Shell.Trash.size(), 1U);
  EXPECT_EQ(Shell.Trash[0].From, path + ".before-removal");
  EXPECT_EQ(Shell.Trash[0].Bytes, Kept + Dead);
  EXPECT_THAT(Shell.Clipboard,
              EndsWith(" Deleted from " + path + "\r\nSub Dead() ' €\r\n n = 1\r\nEnd Sub\r\n"));
  EXPECT_THAT(Shell.Edited, ElementsAre(File));
  EXPECT_THAT(Folder(), ElementsAre("a.bas", "a.bas.000"));
  EXPECT_THAT(Listed(Category::Routines), IsEmpty());
  EXPECT_EQ(Rescreens, 1);
}

TEST(RemovedText, HasAHeaderForEachDefinitionButNoneForALabel) {
  // tm_mon is left at zero, which is January, and tm_year counts from 1900, so 126 prints as 26.
  // The month comes first and the seconds are not padded: 01/03/26 09:05.7. The true marks Done as
  // a label, which gets a line break in place of a header.
  const std::tm time{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 3, .tm_year = 126};
  const std::vector<Excerpt> removed = {{"a\r\n"}, {"b\r\n"}, {"Done", true}};
  EXPECT_EQ(RemovedText(removed, "/é.bas", time),
            "01/03/26 09:05.7 Deleted from /é.bas\r\na\r\n"
            "01/03/26 09:05.7 Deleted from /é.bas\r\nb\r\n\r\nDone");
}

// The four calls are refused before any question is asked. The source has no labels, so removing
// all of them finds an empty list and is answered like a missing selection.
TEST_F(Removal, NeedsAnUnreferencedDefinitionOfTheCurrentEntry) {
  Given(Dead + "Sub Other()\nEnd Sub\n");
  BrowserSnapshot view = View(Category::Routines, "Dead");
  view.Criteria.View = RefView::AllReferences;
  Commands->RemoveFromFile(view);
  Commands->RemoveAllFromFile(View(Category::DataElements));
  Commands->RemoveAllFromFile(View(Category::Labels));
  view = View(Category::Routines, "Dead");
  view.CurrentEntry = 1;  // The grid still shows the other entry.
  Commands->RemoveFromFile(view);

  EXPECT_THAT(User.Messages,
              ElementsAre("Select Unreferenced members first", StartsWith("Only Whole routines/"),
                          "There is no current selection", "There is no current selection"));
  EXPECT_THAT(User.Questions, IsEmpty());
}

// Fail is unreferenced in both A and B, so without a row the name does not say which one is meant.
// Done exists once and can go without a row.
TEST_F(Removal, NeedsACurrentRowOnlyToTellTwinsApart) {
  const std::string twins = "Sub A()\nFail:\nEnd Sub\nSub B()\nFail:\nEnd Sub\n";
  Given("Sub C()\nDone:\nEnd Sub\n" + twins);
  for (const char* label : {"Fail", "Done"}) {
    BrowserSnapshot view = View(Category::Labels, label);
    view.Grid.SetListIndex(std::nullopt);
    User.Answers = {true};
    Commands->RemoveFromFile(view);
  }
  EXPECT_EQ(User.Messages.at(0), "There is no current selection");
  EXPECT_EQ(Slurp(File), "Sub C()\nEnd Sub\n" + twins);
}

TEST_F(Removal, ANoAtAnyQuestionChangesNothing) {
  Given(Dead, "a.CLS");
  // A folder in place of the backup file makes the backup fail, and the missing trash brings up
  // the last question. The longest chain is thus class warning, removal, backup, going on without
  // a backup, going on without the trash.
  fs::create_directory(BackupName(File));
  Shell.HasTrash = false;
  const std::vector<std::pair<std::deque<bool>, std::string>> refusals = {
      {{false}, "Class routines that are marked as default members may\r\n"},
      {{true, false}, "Remove Sub Dead()"},
      {{true, true, true, false}, "Could not create backup, proceed with removal..?"},
      {{true, true, true, true, false}, "The old version of "}};
  for (const auto& [answers, lastQuestion] : refusals) {
    Remove(Category::Routines, "Dead", 0, answers);
    EXPECT_THAT(User.Questions.back(), StartsWith(lastQuestion));
    EXPECT_EQ(Slurp(File), Dead);
    EXPECT_THAT(Folder(), ElementsAre("a.CLS", "a.CLS.000"));
  }
  EXPECT_EQ(Shell.Clipboard, "");
}

TEST_F(Removal, BacksUpOnlyWhenSomethingWillGo) {
  const std::string text = "Type Point\n x As Long\nEnd Type\nDim p As Point\n";
  Given(text);
  Work.Write("a.bas.000", "older");
  // The variable p is listed with the types but cannot be removed. The two spare answers would
  // accept a backup, so the single question shows that none is offered when nothing can go.
  Remove(Category::Udts, "p", 0, {true, true, true});
  EXPECT_THAT(User.Questions, ElementsAre(StartsWith("Remove Dim p As Point")));
  EXPECT_THAT(User.Messages, ElementsAre(StartsWith("Nothing removed")));
  EXPECT_THAT(Folder(), ElementsAre("a.bas", "a.bas.000"));
  EXPECT_EQ(Slurp(Work / "a.bas.000"), "older");
}

TEST_F(Removal, NamesWhatHasToBeRemovedByHand) {
  // Point is declared in b.bas, so the list for a.bas holds just the variables p and q. In c.bas
  // Pair is used by s and is not listed, which leaves s alone.
  Analyse({{"a.bas", "Dim p As Point\nDim q As Point\n"},
           {"b.bas", "Public Type Point\n x As Long\nEnd Type\n"},
           {"c.bas", "Type Pair\n a As Long\nEnd Type\nDim s As Pair\n"},
           {"d.bas", "Type Gone\n g As Long\nEnd Type\n"}});
  Commands = std::make_unique<Remover>(*Tables, All, Disk, [] {});
  const auto removeAll = [this](ModuleIndex module, Category category) {
    Show({category, {.SelModule = module}, RefView::UnreferencedDefinitions});
    User.Answers = {true};
    Commands->RemoveAllFromFile(Browser);
  };
  const std::string byHand = ": this kind of declaration has to be removed by hand";

  // Variables are listed with their types, but only their declarations can go.
  removeAll(0, Category::Udts);
  EXPECT_THAT(User.Messages, ElementsAre("Nothing removed\r\n\r\nLeft in the file:\r\np" + byHand +
                                         "\r\nq" + byHand));

  // Beside a definition that the rewrite looks at; the fields of a used type are not listed.
  removeAll(2, Category::Udts);
  EXPECT_EQ(User.Messages.back(), "Nothing removed\r\n\r\nLeft in the file:\r\ns" + byHand);
}

TEST_F(Removal, SeveralInARowFindTheirTwinsByPlace) {
  const std::string live = "Sub B()\nOn Error GoTo Fail\nFail:\nEnd Sub\n";
  Given("Const K = 1\n\nSub A()\nFail:\nConst L = 2\nEnd Sub\n" + live +
        "Sub C()\nFail:\nAgain: Const L = 2\nEnd Sub\nSub D()\nFail:\nEnd Sub");

  Remove(Category::Labels, "Fail", 1);
  Remove(Category::Constants, "K");
  Remove(Category::Labels, "Again");
  // The label and its colon become six blanks, which makes seven with the one already there, so
  // the constant keeps its column.
  EXPECT_EQ(Slurp(File), "\nSub A()\nFail:\nConst L = 2\nEnd Sub\n" + live +
                             "Sub C()\n       Const L = 2\nEnd Sub\nSub D()\nFail:\nEnd Sub");

  Remove(Category::Routines, "A");
  Remove(Category::Constants, "L");  // The one in A has gone with it.
  Remove(Category::Labels, "Fail");
  EXPECT_EQ(Slurp(File), "\n" + live + "Sub C()\nEnd Sub\nSub D()\nEnd Sub");
  EXPECT_THAT(Listed(Category::Labels), IsEmpty());
  EXPECT_THAT(Listed(Category::Constants), IsEmpty());
}

TEST_F(Removal, TheWholeListGoesInOneRewriteAndWhatStaysIsNamed) {
  const std::string shared = "Const A = 1, B = 2\nDim n(B)\n";
  Given(shared + "Const C = 3\nConst Spared = 4\nSub S()\nConst C = 5\nEnd Sub\n");
  BrowserSnapshot view = View(Category::Constants);
  // The last entry is Spared. Out of the snapshot it stays in the file, so the removal goes by the
  // list it is handed and not by all that is unreferenced.
  view.Entries.pop_back();
  User.Answers = {true};
  Commands->RemoveAllFromFile(view);

  EXPECT_EQ(User.Questions[0], "Remove Entire list \r\nfrom " + File.string() + " ?");
  EXPECT_EQ(Slurp(File), shared + "Const Spared = 4\nSub S()\nEnd Sub\n");
  EXPECT_EQ(Shell.Trash.size(), 1U);
  EXPECT_THAT(User.Messages,
              ElementsAre(StartsWith("File Replaced:"), HasSubstr("\r\nA: it shares a line")));
  EXPECT_THAT(Listed(Category::Constants), ElementsAre("A", "Spared"));
}

// In the whole list Last has no end before the file stops, so nothing is rewritten and First stays
// too. Alone, First can go: the header of Last marks where it stops, and the message tells of the
// missing end.
TEST_F(Removal, TellsOfAMissingEnd) {
  const std::string unfinished = "Sub Last()\n Beep\n";
  Given("Sub First()\n Beep\n" + unfinished);
  User.Answers = {true};
  Commands->RemoveAllFromFile(View(Category::Routines));
  EXPECT_THAT(User.Messages, ElementsAre(EndsWith("Last: the file ends inside it")));
  EXPECT_THAT(Listed(Category::Routines), ElementsAre("First", "Last"));

  Remove(Category::Routines, "First");
  EXPECT_EQ(User.Messages[1], "Out of sequence:Sub Last()");
  EXPECT_EQ(Slurp(File), unfinished);
}

TEST_F(Removal, AFileThatWasChangedAnywhereIsLeftAlone) {
  Given(Dead);
  // Dead itself is unchanged and on its old lines. It takes a look at the rest of the file to
  // notice the caller added below.
  const std::string edited = Dead + "Sub Main()\r\n Dead\r\nEnd Sub\r\n";
  Work.Write("a.bas", edited);
  Remove(Category::Routines, "Dead");
  EXPECT_THAT(User.Messages, ElementsAre(StartsWith("Nothing removed")));
  EXPECT_EQ(Slurp(File), edited);
}

TEST_F(Removal, AnEditThatIsSavedDuringTheRemovalSurvives) {
  Given(Dead);
  // The edit lands at the first disk operation after the old version went to the trash. A
  // comparison made before that has already passed, so the removal has to notice the change later
  // still.
  Disk.Before = [this] {
    if (!Shell.Trash.empty()) Work.Write("a.bas", "edited");
    return std::error_code();
  };
  Remove(Category::Routines, "Dead");
  EXPECT_THAT(User.Messages, ElementsAre(HasSubstr("changed by another program")));
  EXPECT_EQ(Slurp(File), "edited");
}

TEST_F(Removal, DoesNotGoByACancelledRun) {
  struct CancelAtSecondFile : RunObserver {
    int Polls = 0;
    StopRequest Poll() override { return ++Polls > 1 ? StopRequest::Cancel : StopRequest::None; }
    // These come as often as the machine is slow: the run stops at the second file.
    StopRequest PollWhileWaiting() override { return StopRequest::None; }
  } observer;
  // The one call of Dead is in b.bas, which the cancelled run does not take in, so by its tables
  // Dead looks unreferenced.
  const RunPlan plan = Plan({{"a.bas", Dead}, {"b.bas", "Sub Main()\n Dead\nEnd Sub\n"}});
  Tables = LoadKeys(plan, All, observer).Tables;
  ASSERT_TRUE(Tables);
  Commands = std::make_unique<Remover>(*Tables, All, Disk, [] {});
  Remove(Category::Routines, "Dead");
  EXPECT_THAT(User.Messages.back(), HasSubstr("run was cancelled"));
  EXPECT_EQ(Slurp(Work / "a.bas"), Dead);
}

TEST_F(Removal, DoesNotGoByARunThatLeavesQualifiedNamesWhole) {
  const std::string text = Dead + "Sub Main()\r\n Me.Dead\r\nEnd Sub\r\n";
  // Set before Given, because the analysis depends on it. At this level Me.Dead stays one name and
  // does not count as a use of Dead, so the list offers a routine that is in fact called.
  Options.OpLevel = Level::Minimum;
  Given(text, "a.cls");
  Remove(Category::Routines, "Dead", 0, {true, true});
  Commands->RemoveAllFromFile(View(Category::Routines));
  EXPECT_THAT(User.Messages, ElementsAre(HasSubstr("intensive"), HasSubstr("intensive")));
  EXPECT_EQ(Slurp(File), text);
}

TEST_F(Removal, ALabelMayBeSpelledLikeAKeywordButAStatementIsNoLabel) {
  const std::string statements = "DoEvents: Beep\nPrint: Beep\nEnd Sub\n";
  // DoEvents and Print are complete statements before their colons and are not listed as labels.
  // Error is a keyword too, but here it is a label.
  Given("Sub S()\nError:\n" + statements);
  EXPECT_THAT(Listed(Category::Labels), ElementsAre("Error"));
  Remove(Category::Labels, "Error");
  EXPECT_EQ(Slurp(File), "Sub S()\n" + statements);
}

TEST_F(Removal, KeepsLinksPermissionsAndOtherFiles) {
  // The link leads into a subfolder where another file already holds the name that the old version
  // would take. The removal has to find a different name and write to the link's target.
  const Path real = Work.Write("shared/real.bas", "");
  const Path stranger = Work.Write("shared/real.bas.before-removal", "not ours");
  const fs::perms mode = fs::perms::owner_all | fs::perms::group_read;
  fs::permissions(real, mode);
  fs::create_symlink("shared/real.bas", Work / "a.bas");
  Given(Kept + Dead);
  Remove(Category::Routines, "Dead");

  EXPECT_TRUE(fs::is_symlink(File));
  EXPECT_EQ(Slurp(real), Kept);
  EXPECT_EQ(fs::status(real).permissions(), mode);
  EXPECT_EQ(Slurp(stranger), "not ours");
  EXPECT_EQ(Shell.Trash.size(), 1U);
}

TEST_F(Removal, RefusesAReadOnlyFile) {
  Given(Dead);
  fs::permissions(File, fs::perms::owner_read);
  Remove(Category::Routines, "Dead", 0, {true, true});
  EXPECT_THAT(User.Messages, ElementsAre(EndsWith("The file is read-only.")));
  EXPECT_EQ(Slurp(File), Dead);
  EXPECT_THAT(Folder(), ElementsAre("a.bas"));
}

TEST_F(Removal, ADiskThatFillsUpMidwayLeavesTheFileUntouched) {
  Given(Kept + Dead);
  {
    // The limit is 15 / 2 = 7, fewer than the 15 bytes of the new text, so its draft cannot be
    // finished. The block ends the shortage before the checks.
    const FullDisk full(Kept.size() / 2);
    Remove(Category::Routines, "Dead");
  }
  EXPECT_THAT(User.Messages, ElementsAre(StartsWith("Cannot replace " + File.string())));
  EXPECT_EQ(Slurp(File), Kept + Dead);
  EXPECT_THAT(Folder(), ElementsAre("a.bas"));
}

TEST_F(Removal, StopsLookingForANameForTheOldVersionWhereNoneIsFree) {
  Given(Kept + Dead);
  // With each new name refused as taken, an unlimited search for a free one would not end. The
  // third answer accepts going on without the trash.
  Disk.NamesTaken = true;
  Remove(Category::Routines, "Dead", 0, {true, false, true});
  EXPECT_THAT(User.Questions, testing::Contains(HasSubstr("cannot be put in the trash")));
  EXPECT_EQ(Slurp(File), Kept);
  EXPECT_THAT(Folder(), ElementsAre("a.bas"));
}

/// Lets operation number `failing` fail, and returns how many there were.
int RemoveWithFailure(int failing, bool hasTrash) {
  SCOPED_TRACE(testing::Message() << "operation " << failing << ", trash " << hasTrash);
  Bench bench;
  bench.Given(Kept + Dead);
  bench.Shell.HasTrash = hasTrash;
  int operations = 0;
  bench.Disk.Before = [&] {
    // This is what a kill at this moment would leave.
    EXPECT_THAT(Slurp(bench.File), AnyOf(Kept + Dead, Kept));
    // Numbers start at 0, so -1 fails nothing and yields the count of an undisturbed run.
    // Operations after the failed one work again, including those that put things back.
    return operations++ == failing ? make_error_code(std::errc::io_error) : std::error_code();
  };
  bench.Remove(Category::Routines, "Dead", 0, {true, false, true});

  if (Slurp(bench.File) == Kept) {
    EXPECT_THAT(bench.User.Messages, ElementsAre(StartsWith("File Replaced:")));
    EXPECT_THAT(bench.Listed(Category::Routines), IsEmpty());
    // The third question is about the trash or else about opening the file. It has to be about the
    // trash exactly when the old version did not get there.
    const bool askedAboutTrash = Contains(bench.User.Questions[2], "trash");
    EXPECT_NE(askedAboutTrash, bench.Shell.Trash.size() == 1);
  } else {
    EXPECT_EQ(Slurp(bench.File), Kept + Dead);
    EXPECT_THAT(bench.User.Messages, ElementsAre(StartsWith("Cannot replace ")));
    EXPECT_THAT(bench.Listed(Category::Routines), ElementsAre("Dead"));
    EXPECT_THAT(bench.Folder(), ElementsAre("a.bas"));
    EXPECT_EQ(bench.Shell.Clipboard, "");

    // The counter is past `failing` by now, so this attempt meets no failure. It uses the same
    // tables and shows that they still fit the file.
    bench.Remove(Category::Routines, "Dead", 0, {true, false, true});
    EXPECT_EQ(Slurp(bench.File), Kept);
  }
  return operations;
}

/// Kills a removal of Dead from a.bas just before operation `step` / 2, or just after it for an odd
/// step. False when the removal has fewer operations.
bool KillRemoval(Bench& bench, int step) {
  // The child shares the folder on disk but has its own copy of the memory, so its hooks and its
  // trash do not show up in the parent.
  const pid_t child = fork();
  if (child == 0) {
    int operations = 0;
    const auto killAt = [&](int place) {
      // Step 4 is 2 * 2 + 0, just before the third operation, and step 5 is just after it. _exit
      // runs no destructors, so the child tidies up nothing; the 0 tells the parent that the step
      // was reached.
      if (2 * operations + place == step) _exit(0);
    };
    bench.Disk.Before = [&] {
      killAt(0);
      return std::error_code();
    };
    bench.Disk.After = [&] {
      killAt(1);
      ++operations;
    };
    bench.Remove(Category::Routines, "Dead", 0, {true, false, true});
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AKilledRemoval, LeavesNothingBehindTheNextRemovalInItsFolder) {
  const std::string gone = "Sub Gone()\r\nEnd Sub\r\n";
  int step = 0;
  for (;; ++step) {
    SCOPED_TRACE(testing::Message() << "killed at step " << step);
    Bench bench;
    bench.Given(Kept + Dead);
    bench.Work.Write("b.bas", gone);
    if (!KillRemoval(bench, step)) break;
    EXPECT_THAT(Slurp(bench.File), AnyOf(Kept + Dead, Kept));

    // The new tables know b.bas alone, yet this removal has to clear away what the killed one left
    // in the folder.
    bench.Analyse({{"b.bas", gone}});
    Remover next(*bench.Tables, bench.All, bench.Disk, [] {});
    bench.User.Answers = {true};
    next.RemoveFromFile(bench.View(Category::Routines, "Gone"));
    EXPECT_EQ(Slurp(bench.Work / "b.bas"), "");
    EXPECT_THAT(bench.Folder(), ElementsAre("a.bas", "b.bas"));
    EXPECT_THAT(bench.Shell.Trash, ElementsAre(testing::Field(&FakeDesktop::TrashedFile::From,
                                                              EndsWith("b.bas.before-removal"))));
  }
  // Each operation has two steps, so 16 stands for at least 8 operations. A child that died early
  // for another reason would end the loop too soon and be noticed here.
  EXPECT_GE(step, 16);
}

TEST(ThePromise, HoldsWhicheverOperationFails) {
  for (const bool hasTrash : {true, false}) {
    const int operations = RemoveWithFailure(-1, hasTrash);
    ASSERT_GE(operations, 8);
    for (int failing = 0; failing < operations; ++failing) RemoveWithFailure(failing, hasTrash);
  }
}

}  // namespace
}  // namespace quilmar

/*
 * Checks a whole run: progress, stopping, failures and the recorded tables. A plan is made from
 * files on disk, LoadKeys parses them while it reports to an observer and asks it whether to stop,
 * and the fixture takes over the resulting tables. The tests steer a run by the number of the
 * poll, so they depend on when the driver asks: once before each file, at every hundredth line,
 * and again while objects are followed. Several tests repeat a plan with more workers, because the
 * number of workers must not change the result.
 */
#include "engine/run_driver.h"

#include <functional>
#include <tuple>

#include "engine/engine_fixture.h"
#include "platform/files.h"

namespace quilmar {
namespace {

using namespace std::chrono_literals;

// Keeps the progress texts in the order they came and answers the polls through OnPoll, which a
// test replaces to stop the run at a chosen moment.
class RecordingObserver : public RunObserver {
 public:
  Texts Shown;
  /// Called with the number of the poll, from 1.
  std::function<StopRequest(int)> OnPoll = [](int) { return StopRequest::None; };

  void Banner(const std::string& text) override { Shown.push_back(text); }
  void Banner2(const std::string& text) override { Shown.push_back(text); }
  void UpdateBar(int percent, const std::string& message) override {
    // The message is cut at its first colon, inside the elapsed time, so that the seconds, which
    // vary between runs, stay out of the comparison.
    Shown.push_back(message.substr(0, message.find(':')) + " " + std::to_string(percent));
  }
  StopRequest Poll() override { return OnPoll(++polls_); }
  /// These come as often as the machine is slow, so the tests stop only at the others.
  StopRequest PollWhileWaiting() override { return StopRequest::None; }

 private:
  // Counts over the observer's whole life and is not reset between runs. A test that runs more
  // than once keeps a counter of its own.
  int polls_ = 0;
};

std::string Repeated(const std::string& text, int times) {
  std::string result;
  for (int time = 0; time < times; ++time) result += text;
  return result;
}

class Driver : public EngineTest {
 protected:
  RunPlan TwoFiles() {
    return Plan({{"a.bas", "Dim n\nSub S()\n" + Repeated("n = 1\n", 148)},
                 {"b.bas", "Dim m\nSub T()\n" + Repeated("m = 1\n", 148)}});
  }

  RunOutcome RunPlanned(const RunPlan& plan) {
    RunResult result = LoadKeys(plan, All, observer_);
    // Replaces the tables of the run before, and leaves a null pointer when the run was given up.
    Tables = std::move(result.Tables);
    return result.Outcome;
  }

  void StopAtSecondPoll(StopRequest request) {
    observer_.OnPoll = [=](int poll) { return poll == 2 ? request : StopRequest::None; };
  }

  RecordingObserver observer_;
};

TEST_F(Driver, ShowsEachFileAndEveryHundredthLine) {
  // A leftover trace must be gone after a run that had nothing to note.
  Program.Write("Qlr$tmp.txt", "from an earlier run");
  EXPECT_EQ(RunPlanned(TwoFiles()), RunOutcome::Finished);
  // The percentages are rounded down: 100 of 300 lines give 33, and 200 give 66.
  EXPECT_THAT(observer_.Shown,
              ElementsAre("Processing file 1 of 2", "a.bas", "Total Records(100), elapsed(00 33",
                          "Processing file 2 of 2", "b.bas", "Total Records(200), elapsed(00 66",
                          "Total Records(300), elapsed(00 100"));
  EXPECT_FALSE(FileExists(Trace.FileName()));
}

TEST_F(Driver, CancelGivesTheResultsSoFar) {
  // With four workers b.bas may already be scanned when the cancel comes, but nothing of it may
  // reach the tables.
  for (const int workers : {1, 4}) {
    int polls = 0;
    observer_.OnPoll = [&](int /*poll*/) {
      return ++polls == 2 ? StopRequest::Cancel : StopRequest::None;
    };
    User.Messages.clear();
    RunPlan plan = TwoFiles();
    plan.Workers = workers;
    EXPECT_EQ(RunPlanned(plan), RunOutcome::Cancelled);
    EXPECT_THAT(User.Messages, ElementsAre("User requested Cancel"));
    EXPECT_EQ(Tables->ModuleCount(), 1);
    EXPECT_FALSE(Tables->IsComplete);
    EXPECT_EQ(Occurrences("n").back(), "100 + [=]") << workers << " workers";
    // The listing holds the lines that were parsed, and no more.
    ASSERT_EQ(Tables->LineCount(), 100) << workers << " workers";
    EXPECT_EQ(Tables->Listing.Line(99), "0100 n = 1");
  }
}

TEST_F(Driver, ACancelWhileObjectsAreFollowedKeepsWhatALateMemberMayReach) {
  const RunPlan plan =
      Plan({Module("Account.cls", "Public Sub Deposit(): End Sub\n"),
            Module("Lookalike.cls", "Public Sub Deposit(): End Sub\n"),
            Module("Start.bas",
                   "Sub Main()\nDim o As Object\nSet o = New Account\no.Deposit\nEnd Sub\n")});
  // Reads the tables of the latest run, one flag for each definition of Deposit in the order of
  // the modules: Account, then Lookalike.
  const auto deposits = [&] {
    std::vector<bool> referenced;
    for (const Definition& definition : Tables->MemTable[*Tables->FindMem("Deposit")].Definitions)
      referenced.push_back(definition.Referenced);
    return referenced;
  };
  int polls = 0;
  // This first run is not stopped. It counts the polls, so that the later runs can be stopped at
  // known ones.
  observer_.OnPoll = [&](int) {
    ++polls;
    return StopRequest::None;
  };
  EXPECT_EQ(RunPlanned(plan), RunOutcome::Finished);
  // Following o to New Account shows that the call reaches the Deposit of Account and not the one
  // of Lookalike.
  EXPECT_THAT(deposits(), ElementsAre(true, false));
  // The parse asks once for each file; the objects are followed after it.
  const int parsing = 3;
  // Without a poll after the parse, the stops below would fall into the parse and test something
  // else.
  ASSERT_GT(polls, parsing);
  // Stops at the first poll after the parse, the fourth, and at the last one of all.
  for (const int stopAt : {parsing + 1, polls}) {
    int poll = 0;
    User.Messages.clear();
    observer_.OnPoll = [&](int) {
      return ++poll == stopAt ? StopRequest::Cancel : StopRequest::None;
    };
    EXPECT_EQ(RunPlanned(plan), RunOutcome::Cancelled);
    EXPECT_EQ(poll, stopAt) << "it goes on asking after a cancel";
    EXPECT_THAT(User.Messages, ElementsAre("User requested Cancel"));
    EXPECT_FALSE(Tables->IsComplete);
    // What o holds is not settled after a cancel, so both definitions count as referenced.
    // Otherwise a member in use could be shown as unused.
    EXPECT_THAT(deposits(), ElementsAre(true, true));
  }
  int poll = 0;
  // An abort at the last poll still gives up the results, however little was left to do.
  observer_.OnPoll = [&](int) { return ++poll == polls ? StopRequest::Abort : StopRequest::None; };
  EXPECT_EQ(RunPlanned(plan), RunOutcome::Aborted);
}

TEST_F(Driver, AnAbortBeforeTheNextFileReportsTheLastLineRead) {
  observer_.OnPoll = [](int poll) { return poll == 3 ? StopRequest::Abort : StopRequest::None; };
  EXPECT_EQ(RunPlanned(TwoFiles()), RunOutcome::Aborted);
  // The current file has already moved on to b.bas, while the last line and the routine still come
  // from a.bas.
  EXPECT_THAT(Slurp(Trace.FileName()),
              testing::AllOf(HasSubstr("last line processed:n = 1\r\n"),
                             HasSubstr("Current file=b.bas\r\nCurrent Routine=S\r\n")));
}

TEST_F(Driver, AbortWritesItsReport) {
  StopAtSecondPoll(StopRequest::Abort);
  EXPECT_EQ(RunPlanned(TwoFiles()), RunOutcome::Aborted);
  // Compares the whole report. The error number is 0 because the user stopped the run and no error
  // did.
  EXPECT_EQ(Slurp(Trace.FileName()),
            "0001 An [ABORT] occurred during processing\r\n\r\nError Number 0\r\n"
            "last line processed:n = 1\r\nlast word processed=n\r\nCurrent file=a.bas\r\n"
            "Current Routine=S\r\nprevious word=SUB\r\nQuilmar Version 1.0.0\r\n"
            "Buffer:0100 n = 1q=1, wb=1, DbgRtn=Maindone\r\n");
}

TEST_F(Driver, NestingBeyondItsLimitsGivesUpTheRunAfterItsReport) {
  // What opens one level, the levels allowed, and the line of the file that goes beyond them.
  const std::vector<std::tuple<std::string, int, int>> limits = {
      {"#If 1 Then\n", 10, 13}, {"With x\n", 20, 23}, {"(", 100, 3}, {"#End If\n", 0, 3}};
  for (const auto& [opening, limit, line] : limits) {
    User.Messages.clear();
    // Exactly the allowed depth must still finish, even though the blocks are left open at the end
    // of the file.
    EXPECT_EQ(RunPlanned(Plan({{"a.bas", Repeated(opening, limit) + "x"}})), RunOutcome::Finished);
    const RunPlan plan =
        Plan({{"a.bas", "Dim n\n"}, {"b.bas", "Dim m\n' two\n" + Repeated(opening, limit + 1)}});
    EXPECT_EQ(RunPlanned(plan), RunOutcome::GivenUp);
    // A run that is given up hands back no tables, not even for a.bas, which was within the
    // limits.
    EXPECT_EQ(Tables, nullptr);
    EXPECT_THAT(User.Messages,
                ElementsAre("Quil:Subscript out of range\r\nError Number 9\r\nLine " +
                            std::to_string(line) + " of " + plan.FilePaths[1].string()));
    EXPECT_THAT(Slurp(Trace.FileName()),
                testing::AllOf(HasSubstr("An [FERROR} occurred during processing"),
                               HasSubstr("Current file=b.bas"), HasSubstr(", gsw={")));
  }
}

TEST_F(Driver, AFileThatVanishesEndsTheRunWithoutResults) {
  const RunPlan plan = TwoFiles();
  observer_.OnPoll = [&](int) {
    // The plan already holds the text of b.bas, but the run still needs the file itself to be
    // there.
    RemoveFile(plan.FilePaths[1]);
    return StopRequest::None;
  };
  EXPECT_EQ(RunPlanned(plan), RunOutcome::GivenUp);  // During the pass,
  EXPECT_EQ(RunPlanned(plan), RunOutcome::GivenUp);  // and before it.
  const std::string message =
      "FileStatsSave Failed for " + plan.FilePaths[1].string() + "- aborting run";
  EXPECT_THAT(User.Messages, ElementsAre(message, message));
}

TEST_F(Driver, TakesTheTextsThatTheSwitchesWereReadFromWhileTheFilesAreUnchanged) {
  const RunPlan plan = TwoFiles();
  // Written after the plan was made, so the text held by the plan no longer matches the file.
  Work.Write("b.bas", "Dim k\nSub T()\nk = 1\n");
  ASSERT_EQ(RunPlanned(plan), RunOutcome::Finished);
  // The texts hang on the plan by a pointer, so a run can move them out although the plan is
  // const.
  EXPECT_FALSE((*plan.Texts)[0].Whole);  // taken,
  EXPECT_TRUE((*plan.Texts)[1].Whole);   // and left for the file that was written since.
  EXPECT_TRUE(Tables->FindMem("n"));
  EXPECT_TRUE(Tables->FindMem("k"));
  EXPECT_FALSE(Tables->FindMem("m"));

  // A second run from the same plan reads both files again.
  Work.Write("a.bas", "Dim j\n");
  // The plan's text of a.bas was used up by the first run, so the name j can come only from the
  // file on disk.
  ASSERT_EQ(RunPlanned(plan), RunOutcome::Finished);
  EXPECT_TRUE(Tables->FindMem("j"));
  EXPECT_FALSE(Tables->FindMem("n"));
}

TEST_F(Driver, AnEndlessWithObjectIsNotRecordedAgainForEachMember) {
  // The object is a chain of 601 names. If each .m went through it again, the work and the
  // occurrences would grow with the members in the block, but a is recorded once, where it is
  // written.
  Analyse({{"a.bas", "With a" + Repeated(".b", 600) + "\n.m = 1\n.m = 2\nEnd With\n"}});
  EXPECT_EQ(Occurrences("a").size(), 1);
  EXPECT_EQ(Occurrences("m").size(), 2);
}

TEST_F(Driver, AUtf16FileIsRefusedByNameWithOrWithoutItsMark) {
  using namespace std::string_literals;
  // The three texts are little-endian with a byte order mark, little-endian without one, and
  // big-endian without one. The s suffix keeps their NUL bytes, which a plain literal would end
  // at.
  for (const std::string& wide : {"\xFF\xFEn\0"s, "D\0i\0m\0 \0n\0\r\0\n\0"s, "\0D\0i\0m\0 \0n"s}) {
    User.Messages.clear();
    const RunPlan plan = Plan({{"a.bas", "Dim n"}, {"wide.bas", wide}});
    EXPECT_EQ(RunPlanned(plan), RunOutcome::GivenUp);
    EXPECT_THAT(User.Messages, ElementsAre(HasSubstr("wide.bas\r\nis saved as Unicode")));
  }
}

TEST_F(Driver, FilesWithoutCodeAreNotedAndDoNoHarm) {
  // The length is given because the NUL in the third place would otherwise end the string.
  const std::string binary("\x01\xFE\0zi\x02m\x7F n\r\n\0", 13);
  Analyse({{"empty.bas", ""},
           {"noise.bas", binary},
           {"cut.frm", "VERSION 5.00\nBegin VB.Fo"},
           {"a.bas", "Dim n"}});
  EXPECT_EQ(Slurp(Trace.FileName()), "0001 No records processed for empty.bas\r\n");
  // The empty file keeps module number 0 although it has no lines, so the first listed line
  // belongs to module 1, noise.bas.
  EXPECT_EQ(Tables->ModuleOf(0), 1);
  // The n in noise.bas is at most a use. The one definition comes from a.bas, which is read after
  // the damaged files.
  EXPECT_EQ(DefinitionCodes("n"), "+");
}

TEST_F(Driver, TakesInSettingsThatWereEditedOutside) {
  const RunPlan plan = TwoFiles();
  // The settings are emptied after planning, so the run can notice it only by reading them again.
  Program.Write("Quilmar.ini", "");
  EXPECT_EQ(RunPlanned(plan), RunOutcome::GivenUp);
  EXPECT_THAT(User.Messages, ElementsAre("Cannot find Translate table..Run Aborted"));
}

TEST_F(Driver, TrimmingKeepsTheActiveLinesOfTheFirstFile) {
  TrimFile(Plan({{"a.bas", "a\n#If Win16 Then\nb\n#Else\n  c\n#End If\n"}, {"b.bas", "d"}}), All);
  ASSERT_THAT(Shell.Edited, ElementsAre(Program / "QLRModule.txt"));
  // Win16 is 0, so the #Else branch stays, with its indentation. The directives are dropped, and
  // b.bas is left out.
  EXPECT_EQ(Slurp(Shell.Edited[0]), "a\r\n  c\r\n");

  TrimFile(Plan({{"a.bas", "a\n"}}), All);
  EXPECT_THAT(User.Messages, ElementsAre("No conditions processed"));
}

/// What a run recorded, as one text: the listing, then every element with its definitions and
/// occurrences, the lines of each keyword, and what the run knows of each file.
std::string TablesText(const RunTables& tables) {
  std::string text;
  for (LineIndex line = 0; line < tables.LineCount(); ++line) {
    text += tables.Listing.Line(line) + "\n";
  }
  // Turns indexes and enumeration values alike into numbers, so that any difference between two
  // runs shows up in the text.
  const auto number = [](auto id) { return std::to_string(static_cast<int>(id)); };
  // The letter tells the kinds apart: without it, keyword 3 and qualifier 3 would read the same
  // and hide a difference.
  const auto context = [&](const Context& usage) {
    if (const auto row = usage.AsKeyword()) return "k" + number(*row);
    if (const auto element = usage.AsQualifier()) return "q" + number(*element);
    if (const auto link = usage.AsLink()) return "l" + number(*link);
    return std::string("-");
  };
  for (const ElementRecord& element : tables.MemTable) {
    text += "\n" + std::string(element.Name) + " " + number(element.Identity) + ":";
    for (const Definition& definition : element.Definitions) {
      // The mark r or u shows whether the definition was found to be referenced, which is worked
      // out after the parse and so needs comparing too.
      text += " def " + std::to_string(definition.Line) + Letter(definition.Code) +
              (definition.Referenced ? "r" : "u") +
              (definition.TypeName ? number(*definition.TypeName) : "");
    }
    for (const Occurrence& occurrence : element.Occurrences) {
      text += " " + std::to_string(occurrence.Line) + Letter(occurrence.Code) +
              context(occurrence.Usage) + number(occurrence.Role);
    }
  }
  for (const std::vector<LineIndex>& lines : tables.KeyUsage) {
    text += "\nkey";
    for (const LineIndex line : lines) text += " " + std::to_string(line);
  }
  for (ModuleIndex module = 0; module < tables.ModuleCount(); ++module) {
    text += "\n" + tables.ClassNames[module] + " " + std::to_string(tables.ModuleStarts[module]) +
            " " + std::to_string(tables.FileDigests[module]);
    for (const std::string& control : tables.FormControls[module]) text += " " + control;
  }
  return text;
}

TEST_F(Driver, OneWorkerAndManyRecordTheSame) {
  // Enough names, member uses, objects and members of a class that their lookups are shared out
  // among the workers.
  std::string many;
  for (int name = 0; name < 2000; ++name) {
    // Each round adds ten lines and several new names. The value assigned comes from an earlier
    // variable, for example v3 = v1, so uses reach back over the module.
    const std::string n = std::to_string(name);
    many += "Public v" + n + "\nSub S" + n + "()\n  v" + n + " = v" + std::to_string(name / 2) +
            "\n  Dim o As Object\n  Set o = New Account\n  o.Deposit v" + n +
            "\n  o.Owner.Deposit 2\n  Dim a As Account\n  a.Pay" + n + " 3\nEnd Sub\n";
  }
  // A switch that one module defines for itself, a keyword that one module borrows as the name of
  // its routine and another calls, a class that a third declares and hands to a script, and a
  // form's controls.
  RunPlan plan = Plan({
      Module("Many.bas", many),
      Module("Switches.bas",
             "#Const Tracing = 1\n#If Tracing Then\nPublic Sub Note()\nEnd Sub\n"
             "#Else\nPublic Sub Quiet()\nEnd Sub\n#End If\n"),
      Module("Strings.bas",
             "Public Function Split(ByVal s As String) As Variant\n"
             "  Split = Array(s)\nEnd Function\n"),
      Module("Caller.bas",
             "#If Tracing Then\nSub Lost()\nEnd Sub\n#End If\n"
             "Sub Run()\n  Dim parts\n  parts = Split(\"a b\")\n"
             "  Dim account As Account\n  Set account = New Account\n"
             "  account.Deposit 1\n  Note\n"
             "  Dim sc As Object\n  sc.AddObject \"till\", account\nEnd Sub\n"),
      {"Account.cls",
       "VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"Account\"\n"
       "Public Sub Deposit(ByVal amount As Currency)\nEnd Sub\nPublic Sub Audit()\nEnd Sub\n"},
      {"Desk.frm",
       "VERSION 5.00\nBegin VB.Form Desk\n  Begin VB.CommandButton cmdOk\n"
       "    Caption = \"OK\"\n  End\nEnd\nAttribute VB_Name = \"Desk\"\n"
       "Private Sub cmdOk_Click()\n  Split \"x\"\nEnd Sub\n"},
  });
  // The run with a single worker gives the text that the others are measured against.
  plan.Workers = 1;
  ASSERT_EQ(RunPlanned(plan), RunOutcome::Finished);
  const std::string alone = TablesText(*Tables);
  // The lines count within each file: 2 and 3 are in Strings.bas, 8 in Caller.bas and 9 in
  // Desk.frm. Once a module defines Split, the calls elsewhere refer to that routine and not to
  // the keyword.
  EXPECT_THAT(Occurrences("Split"), ElementsAre("2 # [PUBLIC FUNCTION]", "3 # [=]", "8 #", "9 #"));
  EXPECT_EQ(DefinitionCodes("Note"), "#");
  // Tracing is set inside Switches.bas alone, so in Caller.bas it counts as 0 and the routine is
  // skipped.
  EXPECT_FALSE(Tables->FindMem("Lost"));
  // The handler, and the member that only the script uses, come after thousands of other elements,
  // where the workers look for handlers and members too.
  for (const char* kept : {"cmdOk_Click", "Audit"}) {
    const std::optional<ElementId> element = Tables->FindMem(kept);
    ASSERT_TRUE(element) << kept;
    // No code calls these two by name. The handler is kept because cmdOk is a control of the form,
    // and Audit because the object given to AddObject can be used by the script.
    EXPECT_TRUE(Tables->MemTable[*element].Definitions.front().Referenced) << kept;
  }

  // Sixteen is more than the six files, so some workers find no file of their own.
  for (const int workers : {2, 3, 16}) {
    plan.Workers = workers;
    ASSERT_EQ(RunPlanned(plan), RunOutcome::Finished);
    EXPECT_EQ(TablesText(*Tables), alone) << workers << " workers";
  }
}

TEST_F(Driver, AProjectNameIsAPrefixUntilAVariableTakesIt) {
  // The modules are scanned side by side, and the last one cannot know of the variable before it
  // is entered into the tables.
  Project.ProjectNames = {"Shop"};
  RunPlan plan = Plan({Module("First.bas", "Sub A()\n  Shop.Run\nEnd Sub\n"),
                       Module("Hider.bas", "Public Shop As Object\n"),
                       Module("Last.bas", "Sub B()\n  Shop.Run\nEnd Sub\n")});
  for (const int workers : {1, 4}) {
    plan.Workers = workers;
    ASSERT_EQ(RunPlanned(plan), RunOutcome::Finished);
    // In First.bas Shop is still the project's prefix and is not recorded. From Hider.bas on it is
    // a variable, so Last.bas records it and Run becomes a member there, M instead of U.
    EXPECT_THAT(Occurrences("Shop"), ElementsAre("2 V [Define Object]", "3 V"))
        << workers << " workers";
    EXPECT_THAT(Occurrences("Run"), ElementsAre("3 U", "3 M")) << workers << " workers";
  }
}

TEST(ElapsedTime, LeavesOutWholeHours) {
  // 65 minutes are one hour and 5 minutes, and the hour is dropped.
  EXPECT_EQ(ElapsedTimeText(65min + 7s), " Elapsed Time 05 min 07 secs");
}

}  // namespace
}  // namespace quilmar

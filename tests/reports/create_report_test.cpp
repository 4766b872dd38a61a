/*
 * Runs whole reports over small analysed projects, as a text file and as printed pages.
 * QuickReport sends lines to a text output, while PagedReport goes through a ReportWriter that
 * fills a document page by page. Both take the same job: the tables, the browser's current list,
 * the settings and a progress bar. The order is therefore to analyse, show a category or scope,
 * adjust the settings and then write. Cancelling and a full disk are checked for both kinds.
 */
#include "reports/create_report.h"

#include <gmock/gmock.h>

#include "browser/browsed_run.h"
#include "platform/files.h"
#include "reports/report_probes.h"
#include "reports/text_report_file.h"
#include "support/full_disk.h"

namespace quilmar {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A user who presses Cancel when the bar has moved so many times.
struct FakeProgress : Progress {
  void Begin(const std::string& text) override { Stages.push_back(text); }
  void Percent(int /*percent*/) override { --Patience; }
  bool Cancelled() override { return Patience <= 0; }

  std::vector<std::string> Stages;
  int Patience = 1'000'000;
};

class Report : public testing::Test, protected BrowsedRun {
 protected:
  ReportJob Job() {
    return {*Tables, Browser, settings, progress, [](const std::string&) {}};
  }

  void WriteTextReport() {
    TextReportFile file(All);
    QuickReport(Job(), file);
    file.Finish();
  }

  void WritePages() {
    ReportWriter writer(document, settings.Style, metrics);
    PagedReport(Job(), writer);
  }

  void AnalyseTwoModules() {
    Analyse({Module("a.bas", "Const K = 1\nSub S()\nEnd Sub\n"), Module("b.bas", "Dim v\n")});
    Show({.CategoryCode = Category::Constants});
    // Only the word Constants reaches the page title; the count and the second line are dropped.
    Browser.ListCaption = " 1 Constants\r\nsecond line";
    settings.SuppressUsage = true;
  }

  static std::string Expected(const char* name) {
    return Slurp(SourceFolder() / "tests/reports/expected" / name);
  }

  const Path textFile = Program / "QLRtmp00.txt";
  ReportSettings settings;
  FakeProgress progress;
  FakeMetrics metrics;
  ReportDocument document;
};

TEST_F(Report, ExampleRoutineAsText) {
  AnalyseProject(ExampleProject());
  Show({.Scope = {.SelModule = 2, .SelRoutine = Slot("CheckIn")}});
  Browser.ListCaption = " 9 Data Elements referenced in CheckIn";
  WriteTextReport();
  EXPECT_EQ(Slurp(textFile), Expected("check_in.txt"));
  EXPECT_THAT(Shell.Edited, ElementsAre(textFile));
  EXPECT_THAT(progress.Stages,
              ElementsAre("Printing Source Listing..", "Formatting Cross-Reference Listing.."));
}

TEST_F(Report, ExampleRoutinesOverAllFilesAsText) {
  AnalyseProject(ExampleProject());
  Show({.CategoryCode = Category::Routines});
  Browser.ListCaption = " 16 Routines referenced in all files";
  settings.PrintSource = false;
  WriteTextReport();
  EXPECT_EQ(Slurp(textFile), Expected("routines.txt"));
}

TEST_F(Report, TextFileThatIsNotWholeIsNotOpened) {
  AnalyseProject(ExampleProject());
  Program.Write("QLRtmp00.txt", "an earlier report");
  {
    // The limit holds only within these braces, so the second attempt below fails for another
    // reason, the directory.
    const FullDisk disk(1000);
    WriteTextReport();
  }
  // The earlier report is gone as well, not only the part just written.
  EXPECT_FALSE(FileExists(textFile));
  create_directory(textFile);
  WriteTextReport();
  EXPECT_THAT(User.Messages, ElementsAre(HasSubstr("too large"), HasSubstr("directory")));
  EXPECT_THAT(Shell.Edited, IsEmpty());
}

TEST_F(Report, EachModuleAndTheCrossReferenceStartAPage) {
  AnalyseTwoModules();
  WritePages();
  const std::string path = "Path:" + AddBackslash(Work.Root());
  ASSERT_EQ(document.PageCount(), 3);
  EXPECT_THAT(PageTexts(document, 0),
              ElementsAre("a.bas", "", path, StartsWith("size(52)"), "", _, "0002 Const K = 1",
                          "0003 Sub S()", "0004 End Sub", "Page 1"));
  EXPECT_THAT(PageTexts(document, 1), ElementsAre("b.bas", "", path, StartsWith("size(30)"), "", _,
                                                  "0002 Dim v", "Page 2"));
  EXPECT_THAT(PageTexts(document, 2),
              ElementsAre("Constants", "", StartsWith("Data Element"), StartsWith("---"), "",
                          "K                    0001 (A.BAS:2)", "***End of Report ***", "Page 3"));
  for (const ZOLine& line : PageRecords(document, 0)) {
    // Bold marks the module title and the line that opens a routine.
    EXPECT_EQ(line.Font.Bold, line.Text == "a.bas" || line.Text == "0003 Sub S()") << line.Text;
  }
}

TEST_F(Report, LastLineOfAModuleThatFillsAPageKeepsItsOwnTitle) {
  AnalyseTwoModules();
  metrics.Area.PrintHeight = 2500;  // The header and three lines.
  WritePages();
  EXPECT_THAT(PageTexts(document, 1), ElementsAre("a.bas", "", "0004 End Sub", "Page 2"));
  EXPECT_EQ(PageTexts(document, 2).front(), "b.bas");
}

TEST_F(Report, RoutineOfOneFileHasThePathOnEveryPage) {
  AnalyseTwoModules();
  Show({.Scope = {.SelModule = 0, .SelRoutine = Slot("S")}});
  settings.PrintQuil = false;
  metrics.Area.PrintHeight = 2100;
  WritePages();
  EXPECT_THAT(PageTexts(document, 1),
              ElementsAre("a.bas [S]", "", StartsWith("Path:"), _, "", "0002 End Sub", "Page 2"));
}

TEST_F(Report, CrossReferenceAloneStartsOnTheFirstPage) {
  AnalyseTwoModules();
  Show({.CategoryCode = Category::Constants, .View = RefView::UnreferencedDefinitions});
  settings.PrintSource = false;
  WritePages();
  // No empty page is left for the source that was not printed.
  ASSERT_EQ(document.PageCount(), 1);
  EXPECT_EQ(PageTexts(document, 0).front(), "Constants [Definitions only]");
}

TEST_F(Report, SelectedEntryAloneHasNeitherSourceNorBanner) {
  AnalyseTwoModules();
  // The list was narrowed to constants, where the variable v cannot be chosen, so it is widened
  // first.
  Show({});
  Choose("v");
  settings.prfsel = true;
  CollectedLines output;
  QuickReport(Job(), output, "Title");
  EXPECT_THAT(output.Lines, ElementsAre("Title", " ", " ", StartsWith("Data Element"), _,
                                        "v                    0001 (B.BAS:2)"));
}

TEST_F(Report, CancelEndsEitherKindAtOnceAndSaysSo) {
  AnalyseTwoModules();
  // The second move of the bar cancels, so 0002 is the last source line written.
  progress.Patience = 2;
  WritePages();
  ASSERT_EQ(document.PageCount(), 1);
  EXPECT_THAT(PageTexts(document, 0), ElementsAre(_, _, _, _, _, _, "0002 Const K = 1",
                                                  "***Report Cancelled***", "Page 1"));

  // The first report has used up the count.
  progress.Patience = 2;
  WriteTextReport();
  EXPECT_THAT(Slurp(textFile), testing::EndsWith("0002 Const K = 1\r\n***Report Cancelled***\r\n"));
  // A cancelled text report is still opened, unlike one that the disk cut short.
  EXPECT_THAT(Shell.Edited, ElementsAre(textFile));
}

TEST_F(Report, PagesThatTheDiskWillNotTakeEndAsCancelled) {
  std::string code;
  for (int i = 0; i < 2000; ++i) code += "Beep\n";
  Analyse({Module("a.bas", code)});
  // The record file is opened while there is room, so the failure comes later, in the middle of
  // writing.
  ASSERT_FALSE(document.Records().OpenDocFile());
  {
    const FullDisk disk(1000);
    WritePages();
  }
  // The document keeps what fitted, well short of the 2000 source lines, and its last page still
  // says that the report was cut off.
  EXPECT_LT(document.Records().DocRecordCount(), 1000);
  EXPECT_THAT(PageTexts(document, document.PageCount() - 1),
              testing::Contains("***Report Cancelled***"));
}

}  // namespace
}  // namespace quilmar

/*
 * Opens a preview on a document made for the test, works it through its buttons, and judges the
 * result by the position label, the scripted prompts and the text that pdftotext finds in the
 * printed file. Printing goes on while events are processed, so the tests either wait for the
 * Abort button to vanish or act while the job is under way. Closing the window also settles what
 * becomes of the record file.
 */
#include "reports/ui/preview_window.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/ui/qt_prompts.h"
#include "platform/ui/strings.h"
#include "reports/create_report.h"
#include "reports/ui/clicks.h"
#include "reports/ui/page_view.h"
#include "support/full_disk.h"
#include "support/next_dialog.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The dash sends the text to standard output. The option chooses between laid-out text and the
// bounding box of each word.
QString PdfToText(const Path& pdf, const char* option) {
  QProcess reader;
  reader.start("pdftotext", {option, FromPath(pdf), "-"});
  EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
  return reader.readAllStandardOutput();
}

/// The words of each sheet.
std::vector<std::string> Sheets(const Path& pdf) {
  std::vector<std::string> sheets;
  // pdftotext ends every page with a form feed; dropping the last one keeps split from adding an
  // empty sheet.
  for (const QString& sheet : PdfToText(pdf, "-layout").chopped(1).split('\f')) {
    sheets.push_back(sheet.simplified().toStdString());
  }
  return sheets;
}

class Preview : public testing::Test {
 protected:
  // The pointer is null once the window has been closed and deleted, and deleting null does
  // nothing.
  ~Preview() override { delete window; }

  /// Each page holds one line, "Leaf" and a letter.
  void Open(int pages, const Path& recordFile = {}, const Services* services = nullptr) {
    auto document = std::make_unique<ReportDocument>();
    ASSERT_FALSE(document->Records().OpenDocFile(recordFile));
    // Noted before the document moves into the window, so that a test can look for the file after
    // the window has gone.
    docFile = document->Records().DocFileName();
    const Printer printer;
    ReportWriter writer(*document, {.TopMargin = 1, .LeftMargin = 2}, printer);
    for (int page = 0; page < pages; ++page) {
      if (page > 0) writer.BreakPage();
      // 2880 twips are two inches, the place that the paper test measures.
      writer.MoveTo(2880, 720);
      writer.ZOPrintText(std::string("Leaf \xA9") + static_cast<char>('A' + page % 26));
    }
    CloseReport(writer, ReportEnd::Complete);
    window = new frmZO(services != nullptr ? *services : box.All, std::move(document), printer);
    window->show();
  }

  void Close() {
    Click(*window, "E&xit");
    // The exit button leaves a deferred deletion, which processEvents would not carry out here.
    // Sending it now clears the window pointer and lets a test open another window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Print(const char* button) {
    box.User.SaveNames = {pdf};
    Click(*window, button);
    // A print that was refused never shows Abort, so the wait then ends at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(*window, "Abort") == nullptr; }, 60'000));
  }

  QLineEdit& Box(const char* name) { return *window->findChild<QLineEdit*>(name); }
  PageView& View() { return *window->findChild<PageView*>(); }
  std::string Position() { return window->findChild<QLabel*>("LP")->text().toStdString(); }

  Sandbox box;
  const Path pdf = box.Work / "out.pdf";
  Path docFile;
  QPointer<frmZO> window;
};

TEST_F(Preview, TurnsPagesWithinTheDocument) {
  Open(5);
  // "4.5 or so" counts as 4, 6 lies beyond the last page, and the third prompt is cancelled; the
  // last two leave page 4 on show.
  box.User.Inputs = {"4.5 or so", "6", std::nullopt};
  const std::vector<std::pair<const char*, int>> steps = {{"<<", 1},    {">>", 2},    {">|", 5},
                                                          {">>", 5},    {"&Goto", 4}, {"&Goto", 4},
                                                          {"&Goto", 4}, {"<<", 3},    {"|<", 1}};
  for (const auto& [button, page] : steps) {
    Click(*window, button);
    EXPECT_EQ(Position(), "Page " + std::to_string(page) + " of 5") << button;
  }
  EXPECT_EQ(box.User.InputPrompts[0], "Pages 1 to 5\r\nGoto Page Number:");
  EXPECT_EQ(box.User.InputDefaults[0], "5");
}

TEST_F(Preview, ZoomsBetweenTheWholePageAndItsRealSize) {
  Open(1);
  EXPECT_NEAR(View().PageRect().height(), 0.9 * View().height(), 1);
  QTest::mouseDClick(View().viewport(), Qt::LeftButton);
  View().verticalScrollBar()->setValue(100);
  // A4 is 595 by 842 points. Less 18 points on each side, that is 559 × 96 / 72 = 745.3 by 806 ×
  // 96 / 72 = 1074.7 pixels, and the scroll bar moves it up by 100.
  EXPECT_EQ(View().PageRect(), QRect(0, -100, 745, 1075));  // A4 less a quarter inch all round.
  Click(*window, "&Zoom Out");
  EXPECT_TRUE(View().WholePage());
  window->showMaximized();
  EXPECT_FALSE(View().WholePage());
}

TEST_F(Preview, PrintsARangeOrThePageOnShow) {
  Open(4);
  Box("Text1").setText("3");
  Box("Text2").setText("2");
  Print("&Document");
  EXPECT_THAT(box.User.Messages, ElementsAre("Invalid line range specified. Please try again"));
  EXPECT_FALSE(FileExists(pdf));

  // Nothing is typed between the two prints: the start of 3 stands, while the refused end gives
  // way to the last page.
  Print("&Document");
  EXPECT_THAT(Sheets(pdf), ElementsAre("Leaf ©C Page 3", "Leaf ©D ***End of Report *** Page 4"));

  Click(*window, ">>");
  Print("Current &Page");
  EXPECT_THAT(Sheets(pdf), ElementsAre("Leaf ©B Page 2"));
  EXPECT_EQ(box.User.Messages.size(), 1U);
}

TEST_F(Preview, PaperHasALineWhereTheScreenHasIt) {
  Open(1);
  Print("Current &Page");
  const QRegularExpressionMatch word =
      QRegularExpression(R"re(xMin="(.*?)" yMin="(.*?)" xMax="(.*?)" yMax="(.*?)">Leaf)re")
          .match(PdfToText(pdf, "-bbox"));
  ASSERT_TRUE(word.hasMatch());
  // Turns points on the paper into screen pixels from the edge of the printable area, 18 points
  // in: 162 points give (162 - 18) × 96 / 72 = 192, or two inches.
  const auto pixels = [&](int edge) { return (word.captured(edge).toDouble() - 18) * 96 / 72; };
  const QRectF printed(QPointF(pixels(1), pixels(2)), QPointF(pixels(3), pixels(4)));
  EXPECT_NEAR(printed.left(), 2 * 96, 0.5);

  Click(*window, "&Zoom In");
  // The picture stops at the word's lower edge and shortly after its start at 192, to keep other
  // ink out of the measurement.
  const QImage shown = View().viewport()->grab({0, 0, 220, qRound(printed.bottom())}).toImage();
  QRect ink;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (qGray(shown.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    }
  }
  // A null rectangle is contained in nothing, so a blank screen fails here too.
  EXPECT_TRUE(printed.toAlignedRect().contains(ink));
  EXPECT_NEAR(ink.width(), printed.width(), 3);
}

TEST_F(Preview, AbortAndClosingPrintNothingAndSpareTheOldFile) {
  // Enough pages that the job is still running after one round of events.
  Open(200);
  box.Work.Write("out.pdf", "earlier");
  box.User.SaveNames = {pdf, pdf};
  Click(*window, "&Document");
  QCoreApplication::processEvents();
  EXPECT_FALSE(Button(*window, "Current &Page")->isEnabled());
  Click(*window, "Abort");
  // The caption has lost its ampersand after the first job. This second job is cut short by
  // closing the window instead of by Abort.
  Click(*window, "Document");
  QCoreApplication::processEvents();
  Close();

  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(Slurp(pdf), "earlier");
  EXPECT_FALSE(FileExists(docFile));
  EXPECT_THAT(box.User.Messages, IsEmpty());
  EXPECT_THAT(box.User.Questions, IsEmpty());
}

TEST_F(Preview, FailedPrintSaysSo) {
  Open(3);
  {
    const FullDisk disk(2000);
    // The document outgrows 2000 bytes while it is still being written in the temporary folder, so
    // nothing reaches the chosen name.
    Print("&Document");
  }
  EXPECT_FALSE(FileExists(pdf));
  // A folder now occupies the chosen name. With the disk limit lifted, it is the final step to
  // out.pdf that fails.
  create_directory(pdf);
  Print("Document");
  EXPECT_THAT(box.User.Messages, ElementsAre(HasSubstr("temporary folder"), HasSubstr("out.pdf")));
}

TEST_F(Preview, ItsBoxesStandInFrontOfItWhicheverWindowIsActive) {
  QtPrompts real("Quilmar");
  const Services services{box.Program.Root(), box.Ini, box.Trace, real, box.Shell};
  Open(3, box.Work / "kept.rpt", &services);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  const auto inFront = [this](QDialog& dialog) {
    EXPECT_EQ(dialog.parentWidget(), window.data()) << dialog.windowTitle().toStdString();
  };
  // Set up before the click, because the click does not return until the modal box has closed.
  OnNextDialog<QInputDialog>(inFront);
  Click(*window, "&Goto");
  Box("Text1").setText("0");
  OnNextDialog<QMessageBox>(inFront);
  Click(*window, "&Document");
  OnNextDialog<QMessageBox>(inFront);
  Close();
}

TEST_F(Preview, RecordFileWithAnotherNameGoesOnlyOnYes) {
  // No comes first: the file stays and the second round opens it again, this time to be deleted.
  for (const bool answer : {false, true}) {
    Open(1, box.Work / "kept.rpt");
    box.User.Answers = {answer};
    Close();
    EXPECT_EQ(box.User.Questions.back(), "Delete Report file " + docFile.string() + " ?");
    EXPECT_EQ(FileExists(docFile), !answer);
  }
}

}  // namespace
}  // namespace quilmar

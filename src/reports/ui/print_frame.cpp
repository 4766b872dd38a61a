#include "reports/ui/print_frame.h"

#include <utility>
#include <vector>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/product.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"
#include "reports/ui/page_painter.h"

namespace quilmar {
namespace {

void AddLabel(QWidget& frame, const QRect& place, const char* caption) {
  auto* label = Place<QLabel>(frame, "Label1", place, caption);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetTextColor(*label, SysColor(SystemColor::HighlightText));
}

/// Puts `page` into a box that says something else, and tells whether that was needed.
bool Correct(QLineEdit& box, int page) {
  if (AgreesWith(ToAnsi(box.text()), page)) return false;
  box.setText(QString::number(page + 1));
  return true;
}

}  // namespace

PrintFrame::PrintFrame(const ReportDocument& document, Printer printer, Prompts& user,
                       QWidget* parent)
    : QGroupBox("PRINT", parent),
      document_(document),
      printer_(std::move(printer)),
      user_(user),
      pageButton_(PlaceButton(*this, "CommandPrint", RectFromTwips(120, 345, 1095, 255),
                              "Current &Page", &PrintFrame::ZOtoPrinter)),
      documentButton_(PlaceButton(*this, "Command1", RectFromTwips(1215, 345, 1560, 255),
                                  "&Document", &PrintFrame::ZOPrintAll)),
      fromBox_(Place<QLineEdit>(*this, "Text1", RectFromTwips(960, 615, 495, 285), "1")),
      toBox_(Place<QLineEdit>(*this, "Text2", RectFromTwips(2160, 615, 615, 285),
                              QString::number(document.PageCount()))) {
  setObjectName("Frame1");
  AddLabel(*this, RectFromTwips(60, 615, 855, 285), "From Page");
  AddLabel(*this, RectFromTwips(1470, 615, 645, 285), "to Page");
  fromBox_->installEventFilter(this);
  toBox_->installEventFilter(this);
  connect(&nextPage_, &QTimer::timeout, this, &PrintFrame::PrintNextPage);
}

bool PrintFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // After the click that brought the focus, which would undo the selection.
    QTimer::singleShot(0, static_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
  }
  return false;
}

void PrintFrame::ZOtoPrinter() {
  if (job_) {
    DropJob();
  } else {
    Start({currentPage_, currentPage_}, *pageButton_);
  }
}

void PrintFrame::ZOPrintAll() {
  if (job_) {
    DropJob();
  } else if (const std::optional<PageRange> pages = TypedRange()) {
    Start(*pages, *documentButton_);
  }
}

std::optional<PageRange> PrintFrame::TypedRange() {
  const PageRange pages =
      CorrectedRange(ToAnsi(fromBox_->text()), ToAnsi(toBox_->text()), document_.PageCount());
  const bool fromCorrected = Correct(*fromBox_, pages.From);
  const bool toCorrected = Correct(*toBox_, pages.To);
  if (!fromCorrected && !toCorrected) return pages;
  user_.Message("Invalid line range specified. Please try again");
  return std::nullopt;
}

void PrintFrame::Start(PageRange pages, QPushButton& button) {
  std::optional<Path> pdfFile;
  if (printer_.IsPdfFile()) {
    pdfFile = user_.ShowSaveDialog({.Title = "Print to PDF File",
                                    .Filter = "PDF (*.pdf)|*.pdf",
                                    .FileName = "Report.pdf",
                                    .DefaultExt = "pdf"});
    if (!pdfFile) return;
  }
  const std::string& title = document_.Header().Title;
  job_.emplace(printer_, FromAnsi(title.empty() ? ProductName : title), pdfFile.value_or(Path()));
  pagesLeft_ = pages;
  abortButton_ = &button;
  abortButton_->setText("Abort");
  pageButton_->setEnabled(abortButton_ == pageButton_);
  documentButton_->setEnabled(abortButton_ == documentButton_);
  nextPage_.start();
}

void PrintFrame::PrintNextPage() {
  std::vector<ZOLine> lines;
  if (const std::error_code error = document_.ReadPage(pagesLeft_.From++, lines)) {
    Finish(error.message());
    return;
  }
  QPainter* sheet = job_->NewPage();
  if (sheet != nullptr) PaintPage(*sheet, lines);
  if (sheet == nullptr || pagesLeft_.From > pagesLeft_.To) Finish(job_->EndDoc());
}

void PrintFrame::Finish(const std::optional<std::string>& failure) {
  DropJob();
  if (failure) user_.Message("The report could not be printed.\r\n" + *failure);
}

void PrintFrame::DropJob() {
  if (!job_) return;
  nextPage_.stop();
  job_.reset();
  abortButton_->setText(abortButton_ == pageButton_ ? "Current Page" : "Document");
  pageButton_->setEnabled(true);
  documentButton_->setEnabled(true);
}

}  // namespace quilmar

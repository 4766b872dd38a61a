/// The preview's printing controls, and the print that they have started.
#pragma once

#include <optional>
#include <string>

#include <QGroupBox>
#include <QTimer>

#include "platform/prompts.h"
#include "platform/ui/print_job.h"
#include "reports/document.h"
#include "reports/page_range.h"

class QLineEdit;
class QPushButton;

namespace quilmar {

/// Prints one page for each turn of the event loop, so there is no loop that a click could enter
/// again or that closing the window could leave without its document.
class PrintFrame : public QGroupBox {
 public:
  PrintFrame(const ReportDocument& document, Printer printer, Prompts& user, QWidget* parent);

  void SetCurrentPage(int page) { currentPage_ = page; }

  /// Ends a print that is running. Unless it was complete, not a sheet of it is printed.
  void DropJob();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ZOtoPrinter();
  void ZOPrintAll();
  std::optional<PageRange> TypedRange();
  void Start(PageRange pages, QPushButton& button);
  void PrintNextPage();
  void Finish(const std::optional<std::string>& failure);

  const ReportDocument& document_;
  const Printer printer_;
  Prompts& user_;
  int currentPage_ = 0;

  QPushButton* pageButton_;
  QPushButton* documentButton_;
  QLineEdit* fromBox_;
  QLineEdit* toBox_;

  std::optional<PrintJob> job_;
  PageRange pagesLeft_;
  /// The button that started the job, and now aborts it.
  QPushButton* abortButton_ = nullptr;
  QTimer nextPage_;
};

}  // namespace quilmar

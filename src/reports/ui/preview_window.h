/// The print preview: one finished report, a page at a time.
#pragma once

#include <memory>

#include <QWidget>

#include "core/services.h"
#include "platform/ui/printer.h"
#include "platform/ui/qt_prompts.h"
#include "reports/document.h"

class QLabel;
class QPushButton;

namespace quilmar {

class PageView;
class PrintFrame;

/// Owns its document, and prints it on the printer that it was laid out for. It needs nothing of
/// the run, so it may stay open beyond it.
class frmZO : public QWidget {
 public:
  /// The window stays in front of `owner`, but not of other programs.
  frmZO(const Services& services, std::unique_ptr<ReportDocument> document, const Printer& printer,
        QWidget* owner = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddMenu();
  QWidget* MakeTopPanel(const Printer& printer);
  QWidget* MakeBottomPanel();

  /// Does nothing for a page that the document does not have.
  void LoadPage(int page);
  void Goto();
  void SwitchZoom();
  void OfferToDeleteDocFile();

  const Services& services_;
  WindowPrompts user_;
  const std::unique_ptr<ReportDocument> document_;
  /// Only kept for the settings file: the window stays in front of its owner whatever it says.
  const bool stayOnTop_;
  int currentPage_ = 0;

  PageView* view_;
  QWidget* topPanel_ = nullptr;
  PrintFrame* printFrame_ = nullptr;
  QPushButton* zoomButton_ = nullptr;
  QLabel* pageLabel_ = nullptr;
};

}  // namespace quilmar

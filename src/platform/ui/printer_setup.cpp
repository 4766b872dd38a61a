/*
 * Offers printer, paper and orientation in three boxes and builds a `Printer` from them only after
 * OK. The papers depend on the printer, so each change of printer refills their box and keeps the
 * chosen paper if the new printer has it too. The list behind that box has the same order as its
 * entries, so an index in one serves for the other.
 */
#include "platform/ui/printer_setup.h"

#include <algorithm>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace quilmar {
namespace {

// A device that names no sizes, as the null one for a PDF file does, gets the common ones.
QList<QPageSize> PapersOf(const QPrinterInfo& device) {
  QList<QPageSize> papers = device.supportedPageSizes();
  if (!papers.isEmpty()) return papers;
  return {QPageSize(QPageSize::A3), QPageSize(QPageSize::A4), QPageSize(QPageSize::A5),
          QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal)};
}

// Qt's own page set-up has no choice of printer, and its print dialog no way to just close with OK.
class PrinterSetup : public QDialog {
 public:
  PrinterSetup(const Printer& initial, QWidget* owner) : QDialog(owner) {
    setWindowTitle("Print Setup");
    for (const QString& name : QPrinterInfo::availablePrinterNames()) device_->addItem(name, name);
    // No printer is found by this entry's data, and `Printer` takes the null device for a PDF
    // file.
    device_->addItem("PDF file", QString());
    // `findData` gives -1 for a printer that is no longer installed, which becomes 0, the first
    // entry.
    device_->setCurrentIndex(std::max(device_->findData(initial.Name()), 0));
    OfferPapers(initial.Layout().pageSize());
    orientation_->addItems({"Portrait", "Landscape"});
    orientation_->setCurrentIndex(initial.Page().Portrait ? 0 : 1);

    // Enter and Escape reach the buttons, so their captions leave every letter to the choices.
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("&Printer:", device_);
    form->addRow("Paper &size:", paper_);
    form->addRow("&Orientation:", orientation_);
    form->addRow(buttons);

    // Connected only now, so that the choices set above do not refill the papers. `Paper()` runs
    // before the list is replaced and so still yields the previous printer's paper.
    connect(device_, &QComboBox::currentIndexChanged, this, [this] { OfferPapers(Paper()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }

  Printer Chosen() const {
    const bool portrait = orientation_->currentIndex() == 0;
    return Printer(Device(), Paper(), portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  }

 private:
  QPrinterInfo Device() const {
    return QPrinterInfo::printerInfo(device_->currentData().toString());
  }

  QPageSize Paper() const { return papers_.value(paper_->currentIndex()); }

  // `wanted` must not refer into `papers_`, which is replaced at once; `Paper()` returns a copy.
  void OfferPapers(const QPageSize& wanted) {
    papers_ = PapersOf(Device());
    paper_->clear();
    for (const QPageSize& paper : papers_) {
      paper_->addItem(paper.name());
      // Custom sizes share one id, so the dimensions are compared as well. Without a match the
      // first paper stays chosen, as a combo box selects the first item it is given.
      if (paper.id() == wanted.id() && paper.isEquivalentTo(wanted)) {
        paper_->setCurrentIndex(paper_->count() - 1);
      }
    }
  }

  QComboBox* device_ = new QComboBox(this);
  QComboBox* paper_ = new QComboBox(this);
  QComboBox* orientation_ = new QComboBox(this);
  QList<QPageSize> papers_;
};

}  // namespace

std::optional<Printer> ShowPrinterSetup(const Printer& initial, QWidget* owner) {
  PrinterSetup dialog(initial, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace quilmar

#include "platform/ui/printer.h"

#include <algorithm>
#include <cstdint>

#include <QPrinter>

#include "platform/twips.h"
#include "platform/ui/page_text.h"

namespace quilmar {
namespace {

/// What most printers cannot reach, in points. A PDF file gets it too, as it may be printed later.
constexpr double SmallestMargin = 18;

QPageSize PaperFor(const QPrinterInfo& device, const QPageSize& wanted) {
  if (wanted.isValid()) return wanted;
  const QPageSize own = device.isNull() ? QPageSize() : device.defaultPageSize();
  return own.isValid() ? own : QPageSize(QPageSize::A4);
}

/// One margin for all four sides, so that it does not matter which way the sheet is turned.
double MarginFor(const QPrinterInfo& device, const QPageSize& paper) {
  if (device.isNull()) return SmallestMargin;
  QPrinter printer(device);
  printer.setPageSize(paper);
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  const QMarginsF own = layout.minimumMargins();
  return std::max({SmallestMargin, own.left(), own.top(), own.right(), own.bottom()});
}

/// Page records hold positions in 16 bits, which reach a little beyond A3.
int Twips(double points) { return std::min(qRound(points * TwipsPerPoint), INT16_MAX); }

}  // namespace

Printer::Printer(const QPrinterInfo& device, const QPageSize& paper,
                 QPageLayout::Orientation orientation)
    : name_(device.printerName()) {
  const QPageSize size = PaperFor(device, paper);
  layout_ = QPageLayout(size, orientation, QMarginsF() + MarginFor(device, size));
}

Printer Printer::Default() {
  const QPrinterInfo device = QPrinterInfo::defaultPrinter();
  if (!device.isNull()) return Printer(device);
  return Printer(QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().value(0)));
}

PageArea Printer::Page() const {
  const QRectF printable = layout_.paintRect();
  return {.PrintWidth = Twips(printable.width()),
          .PrintHeight = Twips(printable.height()),
          .PaperWidth = Twips(layout_.fullRect().width()),
          .Portrait = layout_.orientation() == QPageLayout::Portrait};
}

FontMeasure Printer::Measure(const FontSpec& font) const { return MeasurePageFont(font); }

}  // namespace quilmar

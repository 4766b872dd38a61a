/// A printer and the paper in it, as a value.
#pragma once

#include <QPageLayout>
#include <QPrinterInfo>
#include <QString>

#include "platform/text_metrics.h"

namespace quilmar {

class Printer : public TextMetrics {
 public:
  /// With no `device`, pages go to a PDF file; with no `paper`, they are of the device's own size.
  explicit Printer(const QPrinterInfo& device = {}, const QPageSize& paper = {},
                   QPageLayout::Orientation orientation = QPageLayout::Portrait);

  /// The system's default printer, else the first installed one, else a PDF file.
  static Printer Default();

  bool IsPdfFile() const { return name_.isEmpty(); }
  const QString& Name() const { return name_; }
  const QPageLayout& Layout() const { return layout_; }

  PageArea Page() const override;
  FontMeasure Measure(const FontSpec& font) const override;

 private:
  QString name_;
  QPageLayout layout_;
};

}  // namespace quilmar

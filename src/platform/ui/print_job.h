/// One print job, which reaches its printer or its PDF file whole or not at all.
#pragma once

#include <optional>
#include <string>

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>

#include "platform/paths.h"
#include "platform/ui/printer.h"

namespace quilmar {

/// A QPrinter can neither take a job back nor say that writing or spooling it failed. So the pages
/// go to a private PDF file first, which `EndDoc` checks and hands on. To abort, destroy the job.
class PrintJob {
 public:
  /// `pdfFile` is where the pages go when `printer` stands for a PDF file.
  PrintJob(const Printer& printer, const QString& title, Path pdfFile);

  /// A painter for the printable area of the next sheet, in twips; null when the job has failed.
  QPainter* NewPage();

  /// Says in UTF-8 why the job was not printed, if it was not.
  [[nodiscard]] std::optional<std::string> EndDoc();

 private:
  bool BeginDoc();
  bool IsWrittenInFull();
  std::optional<std::string> SaveToFile() const;
  std::optional<std::string> SendToSpooler() const;

  const Printer printer_;
  const Path pdfFile_;
  QTemporaryFile spoolFile_;
  QPrinter pages_{QPrinter::HighResolution};
  QPainter painter_;
};

}  // namespace quilmar

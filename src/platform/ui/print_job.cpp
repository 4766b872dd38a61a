/*
 * Collects the pages in a temporary PDF and delivers it only when it is complete. The first
 * `NewPage` opens that file and starts the painter, and later calls add a sheet. `EndDoc` ends the
 * painter, checks the file, then copies it or gives it to `lp`. A job without a page fails there,
 * because its painter was never started.
 */
#include "platform/ui/print_job.h"

#include <system_error>
#include <utility>

#include <QProcess>

#include "platform/files.h"
#include "platform/twips.h"
#include "platform/ui/strings.h"

namespace quilmar {

PrintJob::PrintJob(const Printer& printer, const QString& title, Path pdfFile)
    : printer_(printer), pdfFile_(std::move(pdfFile)) {
  pages_.setOutputFormat(QPrinter::PdfFormat);
  // Makes one unit of the painter one twip, with no scaling of its own.
  pages_.setResolution(TwipsPerInch);
  pages_.setPageLayout(printer.Layout());
  pages_.setDocName(title);
}

QPainter* PrintJob::NewPage() {
  const bool ready = painter_.isActive() ? pages_.newPage() : BeginDoc();
  return ready ? &painter_ : nullptr;
}

bool PrintJob::BeginDoc() {
  if (!spoolFile_.open()) return false;
  // QTemporaryFile has no name until it is open, and the printer needs the name before the painter
  // begins.
  pages_.setOutputFileName(spoolFile_.fileName());
  return painter_.begin(&pages_);
}

std::optional<std::string> PrintJob::EndDoc() {
  // The order matters: `end()` writes the last part of the PDF, which the check then looks for.
  if (!painter_.isActive() || !painter_.end() || !IsWrittenInFull()) {
    return "The pages could not be written to the temporary folder.";
  }
  return printer_.IsPdfFile() ? SaveToFile() : SendToSpooler();
}

bool PrintJob::IsWrittenInFull() {
  // A PDF closes with "%%EOF" and perhaps a line break, so a file cut short lacks the marker in
  // its tail. Of 1000 bytes, the last 8, from offset 992, are read.
  constexpr qint64 TailSize = 8;
  return spoolFile_.size() > TailSize && spoolFile_.seek(spoolFile_.size() - TailSize) &&
         spoolFile_.readAll().contains("%%EOF");
}

std::optional<std::string> PrintJob::SaveToFile() const {
  std::string bytes;
  std::error_code error = ReadFile(ToPath(spoolFile_.fileName()), bytes);
  if (!error) error = WriteFile(pdfFile_, bytes);
  if (!error) return std::nullopt;
  return pdfFile_.string() + ": " + error.message();
}

std::optional<std::string> PrintJob::SendToSpooler() const {
  QProcess spooler;
  spooler.setStandardInputFile(spoolFile_.fileName());
  spooler.start("lp", {"-d", printer_.Name(), "-t", pages_.docName(), "-o",
                       "media=" + printer_.Layout().pageSize().key(), "-o", "print-scaling=none"});
  // This blocks the caller, by Qt's default for up to 30 seconds. False means that `lp` did not
  // start or is still running after that.
  if (!spooler.waitForFinished()) return "lp: " + spooler.errorString().toStdString();
  if (spooler.exitStatus() == QProcess::NormalExit && spooler.exitCode() == 0) return std::nullopt;
  // Even an empty text reports a failure, since only `nullopt` stands for success.
  return spooler.readAllStandardError().trimmed().toStdString();
}

}  // namespace quilmar

/*
 * Gathers lines and writes them in large blocks, keeping the first error until `Finish` either
 * opens the file in the editor or reports the failure.
 */
#include "reports/text_report_file.h"

#include "core/editor.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::size_t BytesPerWrite = 100'000;

}  // namespace

TextReportFile::TextReportFile(const Services& services)
    : services_(services),
      path_(services.ProgramFolder / "QLRtmp00.txt"),
      error_(file_.Create(path_)) {}

void TextReportFile::AddList(std::string_view line) {
  unwritten_.append(line).append(CrLf);
  if (unwritten_.size() >= BytesPerWrite) Flush();
}

void TextReportFile::Flush() {
  if (!error_) error_ = file_.Append(unwritten_);
  // Emptied after a failure too, so a listing that goes on does not fill the memory.
  unwritten_.clear();
}

void TextReportFile::Finish() {
  Flush();
  if (!error_) error_ = file_.Close();
  if (!error_) {
    EditFile(services_, path_);
    return;
  }
  // There may be no file, if creating it was what failed.
  if (FileExists(path_)) RemoveFile(path_);
  services_.User.Message("Could not write " + path_.string() + ": " + error_.message());
}

}  // namespace quilmar

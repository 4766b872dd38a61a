/// The one file that text reports and text copies go to, on their way to the editor.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "core/services.h"
#include "platform/open_file.h"
#include "reports/report_output.h"

namespace quilmar {

class TextReportFile : public ReportOutput {
 public:
  /// Replaces "QLRtmp00.txt" in the program's folder.
  explicit TextReportFile(const Services& services);

  void AddList(std::string_view line) override;
  std::error_code ReportError() const override { return error_; }

  /// Closes the file and opens it in the editor. If it could not be written in full, it is deleted
  /// instead, and the user is told why.
  void Finish();

 private:
  void Flush();

  const Services& services_;
  const Path path_;
  OpenFile file_;
  std::error_code error_;
  std::string unwritten_;
};

}  // namespace quilmar

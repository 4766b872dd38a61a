/// Where the lines of a listing go: the text report file, or the pages of a document.
#pragma once

#include <string_view>
#include <system_error>

namespace quilmar {

class ReportOutput {
 public:
  virtual ~ReportOutput() = default;

  /// Writes one line of 8-bit text.
  virtual void AddList(std::string_view line) = 0;

  /// The first failure to write. A listing stops when it sees one.
  virtual std::error_code ReportError() const = 0;
};

}  // namespace quilmar

/// The numbered log that tells why a run stopped.
#pragma once

#include <string_view>

#include "platform/paths.h"

namespace quilmar {

/// Appends to "Qlr$tmp.txt" in the program's folder. The numbering runs on for as long as the
/// program does, also when the file is deleted.
class TraceFile {
 public:
  explicit TraceFile(const Path& programFolder);

  const Path& FileName() const { return fileName_; }

  /// Whether lines that are not forced are written.
  void SetTraceOn(bool on) { traceOn_ = on; }

  void TraceLog(std::string_view text, bool force = false);

 private:
  Path fileName_;
  int entries_ = 0;
  bool traceOn_ = false;
};

}  // namespace quilmar

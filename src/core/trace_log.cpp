#include "core/trace_log.h"

#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {

TraceFile::TraceFile(const Path& programFolder) : fileName_(programFolder / "Qlr$tmp.txt") {}

void TraceFile::TraceLog(std::string_view text, bool force) {
  if (!traceOn_ && !force) return;
  AppendLine(fileName_, ZeroPadded(++entries_).append(" ").append(text));
}

}  // namespace quilmar

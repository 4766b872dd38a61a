/*
 * Turns the state of a stopped parse into one text for the trace log. Inner steps are appended to
 * and cut from a dotted string, which the report prints last, behind the outer step. The report
 * copies what the trace's views show, so it must be built while the parsed file's text still
 * exists.
 */
#include "engine/pass_trace.h"

#include <algorithm>
#include <sstream>

#include "core/product.h"
#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {
namespace {

std::string_view Heading(StopReason reason) {
  switch (reason) {
    case StopReason::Abort: return "An [ABORT] occurred during processing";
    case StopReason::Error: return "An [FERROR} occurred during processing";
    case StopReason::Cancel: break;
  }
  return "";
}

}  // namespace

void PassTrace::dbgEnter(std::string_view step) { InnerSteps.append(".").append(step); }

// Cuts by length alone, so steps must be left in the reverse order of entering: leaving "Word"
// takes five characters off ".Scan.Word". The minimum keeps the unsigned size from wrapping.
void PassTrace::dbgExit(std::string_view step) {
  InnerSteps.resize(InnerSteps.size() - std::min(step.size() + 1, InnerSteps.size()));
}

std::string StopReport(StopReason reason, const PassError& error, const PassTrace& trace,
                       const Path& file, const RunTables& tables) {
  const std::string_view word = trace.CurElement ? tables.MemTable[*trace.CurElement].Name : "";
  std::ostringstream report;
  report << Heading(reason) << CrLf;
  report << error.Description << CrLf;
  report << "Error Number " << error.Number << CrLf;
  report << "last line processed:" << trace.LineText << CrLf;
  report << "last word processed=" << word << CrLf;
  report << "Current file=" << Utf8ToAnsi(FileNameOf(file)) << CrLf;
  report << "Current Routine=" << trace.CurRoutine << CrLf;
  report << "previous word=" << trace.PrevKeyword << CrLf;
  report << ProductName << " Version " << ProductVersion << CrLf;
  if (tables.LineCount() > 0) report << "Buffer:" << tables.Listing.Line(tables.LineCount() - 1);
  // The column of the word's last character: five letters from column 9 end at 13.
  const auto scanPos = word.empty() ? 0 : trace.WordStart + word.size() - 1;
  report << "q=" << scanPos << ", wb=" << trace.WordStart;
  if (reason != StopReason::Abort) report << ", gsw={" << Letter(trace.CurCode) << "}";
  report << ", DbgRtn=" << trace.TraceStep << trace.InnerSteps;
  return report.str();
}

}  // namespace quilmar

/*
 * Copies grid rows or a routine's lines to the text file or the clipboard. The callers pass `Copy`
 * a function that writes lines to a `ReportOutput`, so the same loop serves both targets. For the
 * clipboard, the lines are gathered first and set in one call.
 */
#include "reports/text_copies.h"

#include <string>

#include "platform/code_page.h"
#include "platform/text.h"
#include "reports/text_report_file.h"

namespace quilmar {
namespace {

class ClipboardLines : public ReportOutput {
 public:
  void AddList(std::string_view line) override { text_.append(line).append(CrLf); }
  // Gathering in memory reports no failure, so a writer that checks for one goes on to its end.
  std::error_code ReportError() const override { return {}; }

  std::string Utf8() const { return AnsiToUtf8(text_); }

 private:
  std::string text_;
};

/// Sends the lines that `write` makes to the target.
template <typename Write>
void Copy(const Services& services, CopyTarget target, Write write) {
  if (target == CopyTarget::TextFile) {
    TextReportFile file(services);
    write(file);
    file.Finish();
    return;
  }
  ClipboardLines lines;
  write(lines);
  Desktop& shell = services.Shell;
  // The old text goes in front as it is, and only the new lines are converted to UTF-8. No
  // separator is put between them.
  const std::string kept = target == CopyTarget::AppendToClipboard ? shell.ClipboardText() : "";
  shell.SetClipboardText(kept + lines.Utf8());
}

}  // namespace

void CopyGrid(const Services& services, const GridReport& report, CopyTarget target) {
  const clsFlexGrid& grid = report.Browser.Grid;
  if (target == CopyTarget::TextFile) {
    // This branch also runs for an empty grid, whereas below an empty grid leaves the clipboard
    // untouched.
    Copy(services, target, [&](ReportOutput& output) { WriteTextCopy(report, output); });
  } else if (grid.ListCount() > 0) {
    Copy(services, target, [&](ReportOutput& output) {
      for (int row = 0; row < grid.ListCount(); ++row) output.AddList(grid.List(row));
    });
  }
}

void CopyRoutine(const Services& services, const RunTables& tables, LineIndex line,
                 CopyTarget target) {
  const RoutineSlot slot = tables.RoutineOf(line);
  // A negative slot means there is nothing to copy, and neither target is touched.
  if (slot < 0) return;
  const LineRange lines = tables.RoutineLines(slot);
  Copy(services, target, [&](ReportOutput& output) {
    for (LineIndex each = lines.Begin; each < lines.End; ++each) {
      output.AddList(tables.SourceText(each));
    }
  });
}

}  // namespace quilmar

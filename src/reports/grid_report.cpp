#include "reports/grid_report.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/fixed_text.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "reports/create_report.h"

namespace quilmar {
namespace {

constexpr std::string_view ReferencesTo = "References to ";

/// How far into the line column a wrapped line goes on.
constexpr int LineColumnIndent = 5;

std::string ScopeText(const RunTables& tables, const BrowserSnapshot& browser) {
  const Scope& scope = browser.Criteria.Scope;
  std::string text;
  if (scope.SelModule) {
    text = Utf8ToAnsi(FileNameOf(tables.FilePaths[*scope.SelModule]));
  } else if (!scope.RoutineOnly()) {
    text = browser.ProjectFile.empty() ? "all files" : "project " + Utf8ToAnsi(browser.ProjectFile);
  }
  if (scope.SelRoutine) text += " [" + tables.RoutineNames[*scope.SelRoutine] + "]";
  return text;
}

std::string Title(const GridReport& report, std::string_view opening) {
  const BrowserSnapshot& browser = report.Browser;
  std::string title(opening);
  if (browser.CurrentEntry) title += browser.Entries[*browser.CurrentEntry].Text;
  title += " found in " + ScopeText(report.Tables, browser);
  if (!browser.ViewText.empty()) title += " [" + browser.ViewText + " only] ";
  return title;
}

int FirstColumn(const Scope& scope) {
  if (scope.SelRoutine) return LineColumn;
  return scope.SelModule ? RoutineColumn : ModuleColumn;
}

class GridTable {
 public:
  explicit GridTable(const GridReport& report)
      : grid_(report.Browser.Grid),
        first_(FirstColumn(report.Browser.Criteria.Scope)),
        last_(grid_.Cols() - 1),
        charWidth_(report.CharWidth) {}

  std::string Captions() const {
    std::string line;
    for (int column = first_; column <= last_; ++column) {
      line += PadRight(grid_.ColHeader(column), Width(column));
    }
    return line;
  }

  std::string Underline() const {
    std::string line;
    for (int column = first_; column <= last_; ++column) {
      line.append(std::max(Width(column) - 1, 1), '-').append(" ");
    }
    return line;
  }

  int LastColumnStart() const {
    int start = 0;
    for (int column = first_; column < last_; ++column) start += Width(column);
    return start;
  }

  void WriteRows(ReportOutput& output) const {
    std::vector<std::string> above(grid_.Cols());
    for (int row = 0; row < grid_.ListCount() && !output.ReportError(); ++row) {
      if (grid_.IsHidden(row) || grid_.IsCollapsed(row)) continue;
      std::string line;
      for (int column = first_; column < last_; ++column) {
        std::string cell = grid_.Cell(row, column);
        line += PadRight(cell == above[column] ? "" : cell, Width(column));
        above[column] = std::move(cell);
      }
      output.AddList(line + grid_.Cell(row, last_));
    }
  }

 private:
  int Width(int column) const {
    return RoundToInt(1.0 * PixelsFromTwips(grid_.ColWidth(column)) / charWidth_ + 1);
  }

  const clsFlexGrid& grid_;
  int first_;
  int last_;
  int charWidth_;
};

}  // namespace

void WriteTextCopy(const GridReport& report, ReportOutput& output) {
  if (report.Browser.CurrentEntry) {
    const bool unreferenced = report.Browser.Criteria.UnrefView();
    const std::string title =
        Title(report, unreferenced ? "Unreferenced definitions for " : ReferencesTo);
    const std::string rule(title.size() + 2, '-');
    output.AddList(rule);
    output.AddList(" " + title);
    output.AddList(rule);
    output.AddList(" ");
  }
  const GridTable table(report);
  output.AddList(table.Captions());
  output.AddList(table.Underline());
  table.WriteRows(output);
}

void ReportList(const GridReport& report, ReportWriter& writer) {
  const GridTable table(report);
  writer.ZOStartDoc({Title(report, ReferencesTo), table.Captions(), table.Underline()});
  writer.SetWrapping({.WrapIndent = table.LastColumnStart() + LineColumnIndent});
  table.WriteRows(writer);
  CloseReport(writer, writer.ReportError() ? ReportEnd::Cancelled : ReportEnd::Complete);
}

}  // namespace quilmar

/// Fuzzes a whole run, every list and grid over its result, and the reports.

#include "browser/snapshot.h"
#include "fuzz/source_run.h"
#include "fuzz/target.h"
#include "reports/create_report.h"

namespace quilmar {
namespace {

// Never cancels, so a report runs to its end.
struct NoProgress : Progress {
  void Begin(const std::string& /*text*/) override {}
  void Percent(int /*percent*/) override {}
  bool Cancelled() override { return false; }
};

// Discards the lines and never reports an error, so nothing stops a report early.
struct NoOutput : ReportOutput {
  void AddList(std::string_view /*line*/) override {}
  std::error_code ReportError() const override { return {}; }
};

std::vector<Criteria> EveryView(const RunTables& tables, const Scope& scope) {
  std::vector<Criteria> all;
  for (const Category category : OfferedCategories(tables.Options)) {
    for (const RefView view : OfferedViews(category)) all.push_back({category, scope, view});
    // Besides its offered views, each category gets one more set of criteria: its definitions with
    // the last flag set.
    all.push_back({category, scope, RefView::Definitions, true});
  }
  for (Criteria& criteria : all) criteria.DropIdleViews();
  return all;
}

Scope ScopeFrom(const RunTables& tables, std::size_t choice) {
  if (choice % 3 == 0 || tables.LineCount() == 0) return {};
  const auto line = static_cast<LineIndex>(choice / 3 % tables.LineCount());
  if (choice % 3 == 1) return {tables.ModuleOf(line)};
  return {tables.ModuleOf(line), tables.RoutineOf(line)};
}

void ReadGrids(const RunTables& tables, const BrowserSnapshot& browser) {
  const auto read = [&](const std::vector<GridRow>& rows) {
    for (const GridRow& row : rows) {
      Require(row.Line >= 0 && row.Line < tables.LineCount(), "a row is a line of the listing");
      for (const int column : {ModuleColumn, RoutineColumn, LineColumn}) {
        // The text is not looked at; the cell is built to see that it can be.
        ReferenceCell(tables, browser.Options, row, column);
      }
    }
  };
  // Comment lines have a row source of their own, which takes the scope instead of an entry.
  if (browser.Criteria.CategoryCode == Category::CommentLines) {
    read(CommentRows(tables, browser.Criteria.Scope));
  }
  for (const ListEntry& entry : browser.Entries) {
    read(ReferenceRows(tables, browser.Criteria, entry));
  }
}

void WriteReports(const RunTables& tables, const BrowserSnapshot& browser) {
  const ReportSettings settings;
  NoProgress progress;
  const ReportJob job{tables, browser, settings, progress, [](const std::string&) {}};
  NoOutput output;
  QuickReport(job, output);
  // Without lines there are no pages to lay out, so the paged report is left out.
  if (job.Lines().Begin == job.Lines().End) return;

  ReportDocument document;
  const FakeMetrics metrics;
  ReportWriter writer(document, settings.Style, metrics);
  PagedReport(job, writer);
  std::vector<ZOLine> records;
  for (int page = 0; page < document.PageCount(); ++page) {
    // ReadPage returns an error that is unset when the page was read.
    Require(!document.ReadPage(page, records), "every page can be read back");
  }
}

/// `choice` picks the scope, the grid's options and the one view that is also reported.
void Browse(const RunTables& tables, std::size_t choice) {
  const Screening screening(tables);
  // Bits 0 to 3 of `choice` set the options, the bits from 4 up pick the reported view and those
  // from 12 up the scope. So 0x35 sets Compress and EnhanceRoutine, reports view 3 if there are
  // more than three, and covers all files.
  const std::vector<Criteria> views = EveryView(tables, ScopeFrom(tables, choice >> 12));
  BrowserSnapshot browser;
  browser.Options = {.Compress = (choice & 1) != 0,
                     .Enhance = (choice & 2) != 0,
                     .EnhanceRoutine = (choice & 4) != 0,
                     .ContextView = (choice & 8) != 0};
  for (const Criteria& criteria : views) {
    browser.Criteria = criteria;
    browser.Entries = screening.ScreenEntries(criteria);
    ReadGrids(tables, browser);
    // Comparing addresses picks exactly one element, even if two hold equal criteria. The
    // remainder is taken inside the loop, so `views` cannot be empty here.
    if (&criteria == &views[(choice >> 4) % views.size()]) WriteReports(tables, browser);
  }
}

}  // namespace
}  // namespace quilmar

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static quilmar::Sandbox box;
  const std::string_view input = quilmar::AsText(data, size);
  if (const auto tables = quilmar::AnalyseInput(box, input))
    quilmar::Browse(*tables, quilmar::Digest(input));
  return 0;
}

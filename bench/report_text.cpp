/// quilmar_report_text: writes the text report of every category of a project to standard output,
/// with the source listing once at the top, so that a change to the engine or to the reports can be
/// compared with what the program wrote before.

#include <cstdlib>
#include <iostream>

#include "bench/console.h"
#include "browser/category.h"
#include "browser/grid_fill.h"
#include "browser/screening.h"
#include "reports/create_report.h"

namespace quilmar {
namespace {

struct StandardOutput : ReportOutput {
  void AddList(std::string_view line) override { (std::cout << line).put('\n'); }
  std::error_code ReportError() const override { return {}; }
};

struct NoProgress : Progress {
  void Begin(const std::string& /*text*/) override {}
  void Percent(int /*percent*/) override {}
  bool Cancelled() override { return false; }
};

int Write(const Path& project) {
  Console console;
  RunResult result = console.Analyse(project, Level::Intensive);
  if (result.Outcome != RunOutcome::Finished) return EXIT_FAILURE;
  const RunTables& tables = *result.Tables;

  StandardOutput output;
  NoProgress progress;
  ReportSettings settings;
  bool first = true;
  for (const Category category : OfferedCategories(tables.Options)) {
    for (const RefView view : {RefView::AllReferences, RefView::UnreferencedDefinitions}) {
      BrowserSnapshot browser;
      browser.Criteria = {.CategoryCode = category, .View = view};
      browser.Entries = Screening(tables).ScreenEntries(browser.Criteria);
      browser.Grid = clsFlexGrid(ReferenceColumns(browser.Options));
      browser.ListCaption = std::string(CategoryCaption(category));
      settings.PrintSource = first;
      first = false;
      QuickReport({tables, browser, settings, progress, [](const std::string&) {}}, output,
                  browser.ListCaption);
    }
  }
  KeepToTheEnd(std::move(result.Tables));
  std::cout.flush();
  return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quilmar

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quilmar_report_text PROJECT.vbp\n";
    return 2;
  }
  return quilmar::Write(argv[1]);
}

#include "bench/remove_all.h"

#include <set>

#include "bench/console.h"
#include "browser/grid_fill.h"
#include "browser/grid_rows.h"
#include "browser/screening.h"
#include "cleanup/remover.h"

namespace quilmar {
namespace {

/// Says Yes to all but a backup, and leaves the messages to the console.
class AgreeingPrompts : public ConsolePrompts {
 public:
  bool Confirm(const std::string& question) override {
    return !question.starts_with("Backup current ");
  }
};

class CountingDisk : public DiskOperations {
 public:
  std::set<Path> Replaced;

  std::error_code Replace(const Path& from, const Path& to) override {
    const std::error_code error = DiskOperations::Replace(from, to);
    if (!error) Replaced.insert(to);
    return error;
  }
};

std::vector<Category> RemovableCategories(const RunOptions& options) {
  std::vector<Category> categories = OfferedCategories(options);
  std::erase_if(categories, [](Category category) { return !IsRemovable(category); });
  return categories;
}

Criteria UnreferencedIn(Category category, std::optional<ModuleIndex> module) {
  return {.CategoryCode = category,
          .Scope = {.SelModule = module},
          .View = RefView::UnreferencedDefinitions};
}

int ListedRows(const RunTables& tables, const Screening& screening) {
  int rows = 0;
  for (const Category category : RemovableCategories(tables.Options)) {
    const Criteria criteria = UnreferencedIn(category, std::nullopt);
    for (const ListEntry& entry : screening.ScreenEntries(criteria)) {
      rows += static_cast<int>(ReferenceRows(tables, criteria, entry).size());
    }
  }
  return rows;
}

}  // namespace

RemovalCount RemoveAllEntries(RunTables& tables, const Services& services) {
  AgreeingPrompts user;
  const Services agreeing{services.ProgramFolder, services.Ini, services.Trace, user,
                          services.Shell};
  CountingDisk disk;
  Remover remover(tables, agreeing, disk, [] {});
  const Screening screening(tables);
  const int listed = ListedRows(tables, screening);

  // Screened once before anything goes. What a removal takes with it has no rows by the time its
  // file's next list is shown, and is no longer listed, as a list screened afresh would have it.
  const std::vector<Category> categories = RemovableCategories(tables.Options);
  std::vector<std::vector<std::vector<ListEntry>>> lists;
  for (const Category category : categories) {
    lists.push_back(screening.ScreenEntriesByModule(UnreferencedIn(category, std::nullopt)));
  }

  for (ModuleIndex module = 0; module < tables.ModuleCount(); ++module) {
    for (std::size_t kind = 0; kind < categories.size(); ++kind) {
      // As the browser has it once the list's pop-up menu has chosen its first entry.
      BrowserSnapshot browser;
      browser.Criteria = UnreferencedIn(categories[kind], module);
      browser.Entries = std::move(lists[kind][module]);
      std::erase_if(browser.Entries, [&](const ListEntry& entry) {
        return ReferenceRows(tables, browser.Criteria, entry).empty();
      });
      if (browser.Entries.empty()) continue;
      browser.CurrentEntry = 0;
      browser.Grid = clsFlexGrid(ReferenceColumns(browser.Options));
      FillGrid(browser.Grid, tables, browser.Criteria, browser.Options, browser.Entries[0]);
      remover.RemoveAllFromFile(browser);
    }
  }

  const int left = ListedRows(tables, screening);
  return {static_cast<int>(disk.Replaced.size()), listed - left, left};
}

}  // namespace quilmar

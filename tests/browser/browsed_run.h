/// A run, and what a user might be looking at in its browser.
#pragma once

#include <algorithm>
#include <string_view>

#include "browser/grid_fill.h"
#include "browser/snapshot.h"
#include "support/analysis.h"

namespace quilmar {

struct BrowsedRun : Analysis {
  BrowserSnapshot Browser;

  RoutineSlot Slot(std::string_view routine) const {
    const auto& names = Tables->RoutineNames;
    return static_cast<RoutineSlot>(std::ranges::find(names, routine) - names.begin());
  }

  void Show(const Criteria& criteria) {
    Browser.Criteria = criteria;
    Browser.Entries = Screening(*Tables).ScreenEntries(criteria);
    Browser.CurrentEntry.reset();
    Browser.Grid = clsFlexGrid(ReferenceColumns(Browser.Options));
  }

  /// Makes the entry current and fills the grid. Throws when the list does not have it.
  const ListEntry& Choose(std::string_view name) {
    const auto found = std::ranges::find_if(
        Browser.Entries, [&](const ListEntry& entry) { return EqualsNoCase(entry.Text, name); });
    Browser.CurrentEntry = static_cast<int>(found - Browser.Entries.begin());
    const ListEntry& entry = Browser.Entries.at(*Browser.CurrentEntry);
    FillGrid(Browser.Grid, *Tables, Browser.Criteria, Browser.Options, entry);
    return entry;
  }
};

}  // namespace quilmar

/// What the user is looking at in the browser, for the reports and the clean-up to work from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "browser/criteria.h"
#include "browser/flex_grid.h"
#include "browser/grid_rows.h"
#include "browser/screening.h"

namespace quilmar {

/// The grid's rows refer to the run's tables, so a snapshot must not outlive them.
struct BrowserSnapshot {
  quilmar::Criteria Criteria;
  GridOptions Options;

  /// The project file's name, in UTF-8; empty when files were added one by one.
  std::string ProjectFile;
  /// The toolbar's text, in UTF-8, such as " 12 Routines referenced in all files".
  std::string ListCaption;
  /// The view combo's 8-bit text, a view's caption or a typed filter; empty on "All References".
  std::string ViewText;

  std::vector<ListEntry> Entries;
  std::optional<int> CurrentEntry;

  clsFlexGrid Grid;

  /// The source view's current line.
  std::optional<LineIndex> SourceLine;
};

}  // namespace quilmar

/// Reading lists and grids as texts, for the browser's tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "browser/flex_grid.h"
#include "browser/screening.h"

namespace quilmar {

using Texts = std::vector<std::string>;

inline Texts TextsOf(const std::vector<ListEntry>& entries) {
  Texts texts;
  for (const ListEntry& entry : entries) texts.push_back(entry.Text);
  return texts;
}

/// The rows that are in view, with "|" between their cells.
inline Texts TextsOf(const clsFlexGrid& grid) {
  Texts texts;
  for (int index = 0; index < grid.ListCount(); ++index) {
    if (grid.IsHidden(index)) continue;
    std::ranges::replace(texts.emplace_back(grid.List(index)), '\t', '|');
  }
  return texts;
}

}  // namespace quilmar

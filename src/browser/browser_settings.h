/// The browser's keys in the settings file.
#pragma once

#include <optional>

#include "browser/grid_fill.h"
#include "browser/panel_layout.h"
#include "core/settings.h"
#include "platform/font.h"

namespace quilmar {

/// A key that cannot be written is lost without a word: none is worth interrupting the user for.
struct BrowserSettings {
  GridOptions Grid;
  /// The line column's width, in twips.
  int ColWidth3 = MinColWidth3;
  bool MergeCol2 = false;
  /// The find boxes select while the user types.
  bool ExtendedSearch = false;
  PanelState Panels;
  /// None leaves the list, the grid and the source view as designed.
  std::optional<FontSpec> Font;

  static BrowserSettings Read(const Settings& ini);

  /// What is stored on leaving the browser, and what at the end of the program.
  void StoreView(Settings& ini) const;
  void StoreOnExit(Settings& ini) const;
};

void StoreFont(Settings& ini, const FontSpec& font);

Fractions ReadFractions(const Settings& ini);
void StoreFraction(Settings& ini, Direction bar, double share);

}  // namespace quilmar

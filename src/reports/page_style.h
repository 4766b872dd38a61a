/// The fonts and margins of a report's pages.
#pragma once

#include "platform/font.h"

namespace quilmar {

struct PageStyle {
  FontSpec HeaderFont{.Name = "Courier", .Size = 10, .Bold = true};
  FontSpec TextFont{.Name = "Courier", .Size = 8};
  /// In inches; they hold for the bottom and the right too.
  double TopMargin = 0;
  double LeftMargin = 0;
  /// Page headers leave out the title.
  bool HideHeadings = false;
};

}  // namespace quilmar

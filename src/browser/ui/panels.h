/// The browser's three panels, for the classes that make them work together.
#pragma once

#include "browser/ui/reference_panel.h"
#include "browser/ui/selection_panel.h"
#include "browser/ui/source_panel.h"

namespace quilmar {

struct Panels {
  SelectionPanel& Selection;
  ReferencePanel& Reference;
  SourcePanel& Source;
};

}  // namespace quilmar

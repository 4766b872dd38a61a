/// What the find box does with a key while its type-ahead is not active.
#pragma once

#include <QString>

#include "browser/ui/panels.h"

namespace quilmar {

/// Looks for the box's text in the element list, or below the current line of the source in the
/// source-line view. Enter goes to what was found and any other key completes the box. Returns the
/// text for the status line, if there is one.
QString PlainFind(char key, Panels panels, bool elementView);

}  // namespace quilmar

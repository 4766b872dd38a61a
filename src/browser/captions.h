/// The sentences above the element list and above the grid, in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "browser/criteria.h"
#include "browser/screening.h"

namespace quilmar {

/// As much of a text as a list, a cell or a label could ever show. More would only be slow to draw.
constexpr std::string_view Drawable(std::string_view text) { return text.substr(0, 1024); }

/// Such as " 12 Unreferenced Routines defined in Main.bas [Load]".
std::string ListCaption(const RunTables& tables, const Criteria& criteria, int count,
                        const std::string& projectFile);

/// Such as "[Total] is referenced in 3 lines". `keptBy` adds the uses that no line shows, as in
/// "[Open] is referenced in 0 lines, and kept by clients".
std::string GridSummary(RefView view, const ListEntry& entry, int rows, Keepers keptBy = {});

/// What keeps any of the element's definitions in use besides its lines.
Keepers KeptBy(const ElementRecord& element);

}  // namespace quilmar

/// The sentences above the element list and above the grid. All are UTF-8.
#pragma once

#include <string>

#include "browser/criteria.h"
#include "browser/screening.h"

namespace quilmar {

/// Such as " 12 Unreferenced Routines defined in Main.bas [Load]".
std::string ListCaption(const RunTables& tables, const Criteria& criteria, int count,
                        const std::string& projectFile);

/// Such as "[Total] is referenced in 3 lines".
std::string GridSummary(RefView view, const ListEntry& entry, int rows);

}  // namespace quilmar

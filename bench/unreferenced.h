/// The browser's Unreferenced view as a table, for comparing one run with another.
#pragma once

#include <string>

#include "engine/run_tables.h"

namespace quilmar {

/// One line for each grid row of each removable category over all files: the file's path, the line
/// in that file from 1, the category letter and the name, separated by tabs.
std::string UnreferencedTable(const RunTables& tables);

}  // namespace quilmar

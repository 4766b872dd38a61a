/// The browser's Unreferenced view as a table, for comparing one run with another.
#pragma once

#include <string>

#include "engine/run_tables.h"

namespace quilmar {

/// One line for each grid row of each category's Unreferenced view over all files: the file's path,
/// the line in that file from 1, the category letter and the name, separated by tabs. A definition
/// can stand in several categories: every one but a parameter also stands among the data elements.
std::string UnreferencedTable(const RunTables& tables);

}  // namespace quilmar

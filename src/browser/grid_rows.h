/// Which lines the reference grid shows for a list entry, and what its cells say about them.
#pragma once

#include <string>
#include <vector>

#include "browser/criteria.h"
#include "browser/screening.h"
#include "engine/run_tables.h"

namespace quilmar {

inline constexpr int MarkerColumn = 0;
inline constexpr int ModuleColumn = 1;
inline constexpr int RoutineColumn = 2;
inline constexpr int LineColumn = 3;

struct GridOptions {
  /// Lines are numbered within their routine instead of their module.
  bool Compress = false;
  /// The routine column is filled.
  bool Enhance = false;
  /// A routine's name follows its kind, as in "Private Sub Load".
  bool EnhanceRoutine = false;
  /// Kept in the settings file; nothing depends on it.
  bool EnhanceName = false;
  /// Context tags stand in place of a line's text.
  bool ContextView = false;
};

struct GridRow {
  LineIndex Line = 0;
  /// The different contexts of the occurrences on the line.
  std::vector<KeywordRow> Tags;
};

/// One row for each line on which the entry occurs within the criteria, in listing order.
std::vector<GridRow> ReferenceRows(const RunTables& tables, const Criteria& criteria,
                                   const ListEntry& entry);

/// One row for each line in scope that holds nothing but a comment.
std::vector<GridRow> CommentRows(const RunTables& tables, const Scope& scope);

/// The 8-bit text of a row's module, routine or line cell.
std::string ReferenceCell(const RunTables& tables, const GridOptions& options, const GridRow& row,
                          int column);

}  // namespace quilmar

/// A source file as a row of statements, with just enough meaning to see where definitions end.
#pragma once

#include <string_view>
#include <vector>

#include "engine/run_tables.h"

namespace quilmar {

enum class StatementKind {
  Routine,  ///< The header of one.
  EndRoutine,
  Type,
  EndType,
  Enum,
  External,
  Constant,
  Variable,
  Label,
  /// A word and a colon that are no label, but might become one at the start of a line.
  LoneWord,
  Attribute,
  Other,
};

struct StatementName {
  std::string_view Text;
  int Line = 0;
};

struct Statement {
  StatementKind Kind = StatementKind::Other;
  /// The names that it defines, or the one that an attribute describes.
  std::vector<StatementName> Names;

  /// The lines of the logical line that it stands on, possibly with other statements.
  LineRange Lines;
  /// Whether a directive or the end of the file comes where that line should be continued.
  bool BrokenOff = false;

  bool Active = true;
  /// The innermost #If block around it, numbered from 1; 0 for none.
  int Block = 0;

  /// Only one branch of a block is active, so two such statements are always compiled together.
  bool InActiveBranchOf(const Statement& other) const { return Active && Block == other.Block; }
};

struct SourceLine {
  std::string_view Text;
  /// CR LF, LF or CR; at the end of the file, possibly nothing.
  std::string_view LineEnd;
  bool Directive = false;
};

/// Lines count from 0 within the file. All texts point into the file's bytes.
struct Outline {
  std::vector<SourceLine> Lines;
  /// Those of inactive branches too.
  std::vector<Statement> Statements;
};

/// Reads `bytes` by the keywords, syntax and switches of `run`. Throws `NestingError`.
Outline ReadOutline(std::string_view bytes, const RunTables& run);

}  // namespace quilmar

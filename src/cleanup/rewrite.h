/// What a file holds once chosen definitions are taken out of it. Nothing here touches a file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cleanup/target.h"
#include "engine/run_tables.h"

namespace quilmar {

/// One definition's share of what was removed.
struct Excerpt {
  /// The definition's lines, each followed by CR LF; for a label, its name.
  std::string Text;
  bool IsLabel = false;
};

/// A label that gave way to blanks, colon included, at the start of a line that stays.
struct BlankedLabel {
  int Line = 0;
  int Length = 0;
};

/// `Bytes` is the old text less `DroppedLines` and `BlankedLabels`, and differs in nothing else.
struct Rewrite {
  std::string Bytes;
  /// Lines of the old text, ascending. Each goes with its own line end.
  std::vector<int> DroppedLines;
  std::vector<BlankedLabel> BlankedLabels;

  /// In file order; empty when `Bytes` is the old text.
  std::vector<Excerpt> Removed;
  /// One for each target.
  std::vector<Verdict> Verdicts;
  /// The routine headers that cut a removal short.
  std::vector<std::string> OutOfSequence;
};

/// Reads `bytes` by the keywords, syntax and switches of `run`. Directive lines always stay. When
/// the file ends inside one of the targets, nothing at all is removed.
Rewrite RewriteSource(std::string_view bytes, std::span<const Target> targets,
                      const RunTables& run);

}  // namespace quilmar

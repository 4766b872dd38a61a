/// Which names the element list holds.
#pragma once

#include <string>
#include <vector>

#include "browser/criteria.h"
#include "engine/run_tables.h"

namespace quilmar {

struct ListEntry {
  /// 8-bit text: the name, in some Duplicates views after its count.
  std::string Text;
  /// A keyword row among the keywords, else an element.
  int ItemData = 0;

  ElementId AsElement() const { return static_cast<ElementId>(ItemData); }
  KeywordRow AsKeyword() const { return static_cast<KeywordRow>(ItemData); }
};

/// Puts entries in the list's order: ascending, ignoring case.
void SortEntries(std::vector<ListEntry>& entries);

/// Makes each list in a single pass over the run's names, which the run has put in the lists'
/// order.
class Screening {
 public:
  explicit Screening(const RunTables& tables) : tables_(tables) {}

  /// The entries in the list's order. Comment lines have none: they fill the grid.
  std::vector<ListEntry> ScreenEntries(const Criteria& criteria) const;

  /// For each file, by module, what `ScreenEntries` gives with the file chosen in `criteria`. Where
  /// a file lists only what occurs in it, each name is screened only for the files where it occurs.
  std::vector<std::vector<ListEntry>> ScreenEntriesByModule(Criteria criteria) const;

 private:
  const RunTables& tables_;
};

}  // namespace quilmar

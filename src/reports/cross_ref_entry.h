/// What the cross-reference listing says about one entry of the element list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/snapshot.h"
#include "engine/run_tables.h"

namespace quilmar {

/// All of it is 8-bit text.
struct CrossRefEntry {
  std::string Name;
  int Count = 0;
  /// Such as "(MAIN.BAS:12,40[Dim],41),(FORM1.FRM:7[Set])". Empty when there is nothing to list.
  std::string References;

  bool operator==(const CrossRefEntry&) const = default;
};

enum class Contexts { Shown, Suppressed };

/// Formats entries for the browser's category, scope and view.
class CrossRefEntries {
 public:
  CrossRefEntries(const RunTables& tables, const BrowserSnapshot& browser, Contexts contexts);

  CrossRefEntry FormatCrossRefEntry(const ListEntry& item) const;

 private:
  CrossRefEntry ElementEntry(ElementId id) const;
  CrossRefEntry KeywordEntry(const ListEntry& item) const;

  bool InCategory(ElementId id, const Occurrence& occurrence) const;
  std::string_view ContextText(const Occurrence& occurrence) const;
  std::optional<std::string_view> GroupName(LineIndex line) const;

  const RunTables& tables_;
  const Criteria criteria_;
  /// One file is in scope, by choice or because the run has no other.
  const bool oneFile_;
  /// An element's lines are numbered within their routine.
  const bool routineOffsets_;
  /// By module.
  std::vector<std::string> fileNames_;
  /// Empty while contexts are not shown.
  Table<KeywordRow, std::string> contexts_;
};

}  // namespace quilmar

/// Where one reader stands in a text buffer, and what they have selected.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string_view>

#include "core/ansi_buffer.h"

namespace quilmar {

struct TextPosition {
  int Line = 0;
  int Column = 0;

  bool operator==(const TextPosition&) const = default;
};

struct ColumnSpan {
  int First = 0;
  /// None when the span runs on to the right edge.
  std::optional<int> Last;
};

/// It is kept apart from the text, so that a buffer can be browsed without the right to change it.
class BufferCursor {
 public:
  /// The current row.
  int ListIndex = 0;
  /// Whether selecting a line leaves the others selected.
  bool MultiSelect = false;

  /// The first and the last character of the selected text.
  TextPosition Start;
  TextPosition End;
  TextPosition Caret;

  /// Whether a row follows the current one.
  bool MoreData(const clsAnsiBuffer& buffer) const { return ListIndex < buffer.ListCount() - 1; }

  bool Selected(int line) const { return selected_.contains(line); }
  void SetSelected(int line, bool selected);
  int SelCount() const { return static_cast<int>(selected_.size()); }
  std::optional<int> FirstSelected() const;
  void ClearSelection() { selected_.clear(); }

  /// Selects nothing, and puts the caret at `position`.
  void CollapseTo(TextPosition position);

  /// The selected part of a selected line.
  ColumnSpan SelectedColumns(int line) const;

  std::size_t SelStart(const clsAnsiBuffer& buffer) const;
  std::size_t SelLength(const clsAnsiBuffer& buffer) const { return SelText(buffer).size(); }
  std::string_view SelText(const clsAnsiBuffer& buffer) const;

 private:
  std::set<int> selected_;
};

}  // namespace quilmar

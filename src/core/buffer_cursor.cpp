/*
 * Keeps a selection in two forms, a set of lines and a range between two positions, and turns the
 * range into offsets in the buffer's text. The buffer is handed in on each call, so offsets are
 * worked out anew and limited to the text as it then is.
 */
#include "core/buffer_cursor.h"

#include <algorithm>

namespace quilmar {
namespace {

/// The text may have shrunk since the position was taken, so the offset can lie beyond its end.
std::size_t OffsetOf(const clsAnsiBuffer& buffer, TextPosition position) {
  return buffer.LineOffset(std::min(position.Line, buffer.ListCount())) + position.Column;
}

}  // namespace

void BufferCursor::SetSelected(int line, bool selected) {
  if (!MultiSelect) ClearSelection();
  if (selected) {
    selected_.insert(line);
  } else {
    selected_.erase(line);
  }
}

std::optional<int> BufferCursor::FirstSelected() const {
  if (selected_.empty()) return std::nullopt;
  return *selected_.begin();
}

void BufferCursor::CollapseTo(TextPosition position) {
  ClearSelection();
  Start = End = Caret = position;
}

ColumnSpan BufferCursor::SelectedColumns(int line) const {
  ColumnSpan span;
  if (line == Start.Line) span.First = Start.Column;
  if (line == End.Line) span.Last = End.Column;
  return span;
}

std::size_t BufferCursor::SelStart(const clsAnsiBuffer& buffer) const {
  return std::min(OffsetOf(buffer, Start), buffer.Text().size());
}

std::string_view BufferCursor::SelText(const clsAnsiBuffer& buffer) const {
  // `Start` and `End` are both inclusive, so equal columns may still mean one character; only with
  // no line selected do they mean nothing.
  if (Start.Column == End.Column && selected_.empty()) return {};
  const std::size_t start = SelStart(buffer);
  const std::size_t end = std::max(start, OffsetOf(buffer, End) + 1);
  return std::string_view(buffer.Text()).substr(start, end - start);
}

}  // namespace quilmar

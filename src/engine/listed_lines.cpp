/*
 * Stores the lines of a listing as pointers into texts that lie elsewhere, and numbers them by
 * module. Lines are only ever added, so an index stays good; `moduleStarts_` begins with 0 as soon
 * as there is a line, and `Number` relies on that. Made-up texts live in a deque, whose elements
 * stay put as it grows, so the pointers to them hold.
 */
#include "engine/listed_lines.h"

#include <algorithm>
#include <limits>

#include "platform/text.h"

namespace quilmar {
namespace {

/// No line of a file that can be read is this long; a longer text is cut.
constexpr std::size_t LongestText = std::numeric_limits<std::uint32_t>::max();

}  // namespace

void ListedLines::Append(std::string_view text, int itemData) { Add(text, itemData); }

void ListedLines::AppendCopy(std::string_view text, int itemData) {
  // The count before `Add` is the index that the new line will get.
  copiedLines_.push_back(ListCount());
  Add(copies_.emplace_back(text.substr(0, LongestText)), itemData);
}

void ListedLines::Add(std::string_view text, int itemData) {
  if (lines_.empty()) moduleStarts_.assign(1, 0);
  lines_.push_back({.Text = text.data(),
                    .Length = static_cast<std::uint32_t>(std::min(text.size(), LongestText)),
                    .ItemData = itemData});
}

void ListedLines::AppendModule(const ListedLines& from, int count) {
  count = std::clamp(count, 0, from.ListCount());
  // An empty module would leave a start that belongs to no line of its own.
  if (count == 0) return;
  const int start = ListCount();
  moduleStarts_.push_back(start);
  lines_.insert(lines_.end(), from.lines_.begin(), from.lines_.begin() + count);
  // The other listing owns these texts and may go first, so they are copied again. What it holds
  // through `Keep` is not taken over; the caller has to see to that.
  for (const int line : from.copiedLines_) {
    // The indices ascend, so no later one can fall within the count.
    if (line >= count) break;
    Entry& entry = lines_[static_cast<std::size_t>(start + line)];
    entry.Text = copies_.emplace_back(entry.Text, entry.Length).data();
    copiedLines_.push_back(start + line);
  }
}

void ListedLines::Keep(std::shared_ptr<const void> texts) { kept_.push_back(std::move(texts)); }

std::string_view ListedLines::Text(int line) const {
  if (!Has(line)) return {};
  const Entry& entry = lines_[static_cast<std::size_t>(line)];
  return {entry.Text, entry.Length};
}

int ListedLines::Number(int line) const {
  if (!Has(line)) return 0;
  const auto start = std::ranges::upper_bound(moduleStarts_, line) - 1;
  return line - *start + 1;
}

LinePieces ListedLines::Pieces(int line) const {
  LinePieces pieces;
  if (!Has(line)) return pieces;
  // The same number as a report gives a line; an int has at most ten digits, which leaves the head
  // room for the blank.
  const std::string number = ZeroPadded(Number(line));
  char* head = std::ranges::copy(number, pieces.Head.begin()).out;
  *head++ = ' ';
  pieces.HeadLength = static_cast<std::uint8_t>(head - pieces.Head.begin());
  pieces.Text = Text(line);
  return pieces;
}

std::string ListedLines::Line(int line) const {
  const LinePieces pieces = Pieces(line);
  return std::string(pieces.HeadText()).append(pieces.Text);
}

}  // namespace quilmar

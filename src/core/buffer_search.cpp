/*
 * Searches a buffer in two ways: `FindText` compares at every offset of the whole text, while the
 * other searches go row by row and return a row number. Whether the buffer is sorted decides if a
 * row search treats its text as a pattern. `ReplaceAll` repeats `FindText` on the changing buffer.
 */
#include "core/buffer_search.h"

#include <algorithm>

#include "core/word_scanner.h"
#include "platform/text.h"

namespace quilmar {
namespace {

bool Same(std::string_view a, std::string_view b, LetterCase letterCase) {
  return letterCase == LetterCase::Exact ? a == b : EqualsNoCase(a, b);
}

// The beginning and the end of the text count as word boundaries.
bool StandsAlone(std::string_view all, std::size_t start, std::size_t end) {
  return (start == 0 || !ValidChar(all[start - 1])) && (end == all.size() || !ValidChar(all[end]));
}

}  // namespace

std::optional<std::size_t> FindText(const clsAnsiBuffer& buffer, std::string_view text,
                                    std::size_t offset, MatchExtent extent, LetterCase letterCase) {
  const std::string_view all = buffer.Text();
  if (text.empty()) return std::nullopt;
  // Adding rather than subtracting keeps the unsigned sizes from wrapping when `text` is longer
  // than the buffer.
  for (; offset + text.size() <= all.size(); ++offset) {
    if (!Same(all.substr(offset, text.size()), text, letterCase)) continue;
    if (extent == MatchExtent::Anywhere || StandsAlone(all, offset, offset + text.size())) {
      return offset;
    }
  }
  return std::nullopt;
}

std::optional<int> FindLike(const clsAnsiBuffer& buffer, std::string_view pattern, int first,
                            std::optional<int> limit) {
  const Wildcard wildcard(pattern, LetterCase::Exact);
  int last = buffer.ListCount() - 1;
  // A limit at or before `first` is ignored, and the search runs to the last row.
  if (limit && *limit > first) last = std::min(last, *limit);
  for (int row = std::max(first, 0); row <= last; ++row) {
    const std::string text = buffer.List(row);
    if (buffer.Sorted() ? wildcard.Matches(text) : text == pattern) return row;
  }
  return std::nullopt;
}

std::optional<int> FindStringExact(const clsAnsiBuffer& buffer, std::string_view text, int first,
                                   LetterCase letterCase) {
  if (buffer.Sorted()) return FindLike(buffer, text, first);
  for (int line = std::max(first, 0); line < buffer.ListCount(); ++line) {
    if (Same(buffer.Line(line), text, letterCase)) return line;
  }
  return std::nullopt;
}

int ReplaceAll(clsAnsiBuffer& buffer, std::string_view text, std::string_view replacement,
               MatchExtent extent) {
  int count = 0;
  std::size_t from = 0;
  while (const auto match = FindText(buffer, text, from, extent, LetterCase::Ignored)) {
    buffer.Replace(*match, text.size(), replacement);
    // Going on behind the replacement keeps it from being searched itself; otherwise replacing "a"
    // by "aa" would never end.
    from = *match + replacement.size();
    ++count;
  }
  return count;
}

}  // namespace quilmar

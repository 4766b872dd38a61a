#include "reports/cross_ref_layout.h"

#include <string>

#include "platform/fixed_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr int NameColumnWidth = 21;
constexpr int PrefixWidth = 26;
/// What a page keeps free for the prefix, with room for a wider count.
constexpr int PrefixRoom = 28;
constexpr std::size_t TextLimit = 80;
constexpr std::size_t PageLimit = 105;

/// The length of `line` up to its last break character; all of it when it has none.
std::size_t CutAfterLast(std::string_view line, std::string_view breaks) {
  const std::size_t last = line.find_last_of(breaks);
  return last == std::string_view::npos ? line.size() : last + 1;
}

}  // namespace

LineBreaker TextBreaker() {
  return [](std::string_view references) {
    if (references.size() <= TextLimit) return references.size();
    return CutAfterLast(references.substr(0, TextLimit), ",");
  };
}

LineBreaker PageBreaker(const FontMeasure& measure, int usableWidth) {
  const int available = RoundToInt(usableWidth - PrefixRoom * measure.Width(' '));
  return [&measure, available](std::string_view references) {
    const std::string_view line = references.substr(0, PageLimit);
    if (measure.Fitting(line, available + 0.5) == references.size()) return references.size();
    // The character that reaches the edge may still end the line.
    return CutAfterLast(line.substr(0, measure.Fitting(line, available - 0.5) + 1), ",:");
  };
}

void WriteEntry(const CrossRefEntry& entry, const LineBreaker& breaker, ReportOutput& output) {
  const bool longName = std::ssize(entry.Name) >= NameColumnWidth;
  if (longName) output.AddList(entry.Name);
  std::string line =
      PadRight(longName ? "" : entry.Name, NameColumnWidth) + ZeroPadded(entry.Count) + " ";
  for (std::string_view rest = entry.References; !rest.empty(); line.assign(PrefixWidth, ' ')) {
    const std::size_t cut = breaker(rest);
    output.AddList(line.append(rest.substr(0, cut)));
    rest.remove_prefix(cut);
  }
}

}  // namespace quilmar

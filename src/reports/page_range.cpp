#include "reports/page_range.h"

#include "platform/numbers.h"

namespace quilmar {

std::optional<int> TypedPage(std::string_view text, int pageCount) {
  const int number = RoundToInt(LeadingNumber(text));
  if (number < 1 || number > pageCount) return std::nullopt;
  return number - 1;
}

PageRange CorrectedRange(std::string_view from, std::string_view to, int pageCount) {
  const int first = TypedPage(from, pageCount).value_or(0);
  const int last = TypedPage(to, pageCount).value_or(pageCount - 1);
  return {first, last < first ? pageCount - 1 : last};
}

bool AgreesWith(std::string_view text, int page) {
  return text.empty() || LeadingNumber(text) == page + 1;
}

}  // namespace quilmar

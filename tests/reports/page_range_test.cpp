/*
 * Checks how typed page numbers become a range of existing pages, counted from 0 with both ends
 * included.
 */
#include "reports/page_range.h"

#include <gmock/gmock.h>

namespace quilmar {
namespace {

TEST(PageRange, IsCorrectedToPagesThatExist) {
  struct Case {
    const char* From;
    const char* To;
    PageRange Pages;
    bool AsTyped;
  };
  // Of 9 pages, 2 to 4 become 1 to 3. A start that is no page falls back to the first, an end that
  // is none or lies before the start falls back to the last, and 2.5 counts as 2.
  const std::vector<Case> cases = {
      {"2", "4", {1, 3}, true},      {"", "", {0, 8}, true},
      {"3", "", {2, 8}, true},       {"0", "4", {0, 3}, false},
      {"10", "4", {0, 3}, false},    {"5", "4", {4, 8}, false},
      {"2.5", "9", {1, 8}, false},   {"1", "99999999999", {0, 8}, false},
      {"first", "9", {0, 8}, false},
  };
  for (const auto& each : cases) {
    const PageRange pages = CorrectedRange(each.From, each.To, 9);
    EXPECT_EQ(pages, each.Pages) << each.From << " to " << each.To;
    // An empty field agrees with the page that was filled in for it.
    EXPECT_EQ(AgreesWith(each.From, pages.From) && AgreesWith(each.To, pages.To), each.AsTyped)
        << each.From << " to " << each.To;
  }
}

}  // namespace
}  // namespace quilmar

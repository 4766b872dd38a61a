/// Reading the page numbers that the user types into the preview.
#pragma once

#include <optional>
#include <string_view>

namespace quilmar {

/// The pages from `From` to `To`, both included and counted from 0.
struct PageRange {
  int From = 0;
  int To = 0;

  bool operator==(const PageRange&) const = default;
};

/// The page that a typed number names, if the document has it.
std::optional<int> TypedPage(std::string_view text, int pageCount);

/// A start that is no page is the first, and an end that is no page from there on is the last.
PageRange CorrectedRange(std::string_view from, std::string_view to, int pageCount);

/// Whether the text is empty or says exactly this page.
bool AgreesWith(std::string_view text, int page);

}  // namespace quilmar

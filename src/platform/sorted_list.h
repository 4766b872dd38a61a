/// Lists of 8-bit texts that are kept in the order of `LessNoCase`.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace quilmar {

/// The index of the first item that begins with `prefix`, ignoring case. `textOf` gives an item's
/// text where the items are not texts themselves.
template <typename List, typename TextOf = std::identity>
std::optional<int> FindPrefixInList(std::string_view prefix, const List& list, TextOf textOf = {}) {
  const auto found = std::ranges::lower_bound(list, prefix, LessNoCase, textOf);
  if (found == std::end(list) || !StartsWithNoCase(std::invoke(textOf, *found), prefix)) {
    return std::nullopt;
  }
  return static_cast<int>(found - std::begin(list));
}

/// The index of the first item that equals `text`, ignoring case.
template <typename List, typename TextOf = std::identity>
std::optional<int> FindInList(std::string_view text, const List& list, TextOf textOf = {}) {
  const std::optional<int> index = FindPrefixInList(text, list, textOf);
  if (index && EqualsNoCase(std::invoke(textOf, std::begin(list)[*index]), text)) return index;
  return std::nullopt;
}

inline void InsertStringAt(std::vector<std::string>& list, int index, std::string_view text) {
  list.emplace(list.begin() + index, text);
}

/// Puts `text` in its place, unless the list already has it in some letter case.
inline void InsertSorted(std::vector<std::string>& list, std::string_view text) {
  const auto place = std::ranges::lower_bound(list, text, LessNoCase);
  if (place != list.end() && EqualsNoCase(*place, text)) return;
  InsertStringAt(list, static_cast<int>(place - list.begin()), text);
}

}  // namespace quilmar

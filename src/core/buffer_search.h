/// Searching a text buffer, and replacing what is found.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/ansi_buffer.h"
#include "platform/wildcard.h"

namespace quilmar {

/// A whole word has no letter directly before or after it.
enum class MatchExtent { Anywhere, WholeWord };

/// The offset of the first match from `offset` on. The search does not wrap round.
std::optional<std::size_t> FindText(const clsAnsiBuffer& buffer, std::string_view text,
                                    std::size_t offset, MatchExtent extent, LetterCase letterCase);

/// The first row from `first` on that fits `pattern`; in a buffer that is not sorted, that equals
/// it. A `limit` beyond `first` is the last row to look at.
std::optional<int> FindLike(const clsAnsiBuffer& buffer, std::string_view pattern, int first,
                            std::optional<int> limit = std::nullopt);

/// The first line from `first` on that is just `text`; in a sorted buffer, what `FindLike` gives.
std::optional<int> FindStringExact(const clsAnsiBuffer& buffer, std::string_view text, int first,
                                   LetterCase letterCase);

/// Replaces every match in any letter case, and returns how many there were.
int ReplaceAll(clsAnsiBuffer& buffer, std::string_view text, std::string_view replacement,
               MatchExtent extent);

}  // namespace quilmar

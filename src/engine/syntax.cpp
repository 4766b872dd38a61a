/*
 * Tells whether a line holds anything to scan, and whether its statement runs on into the next
 * line.
 */
#include "engine/syntax.h"

#include <algorithm>

#include "platform/text.h"

namespace quilmar {

bool LanguageSyntax::HasTokens(std::string_view line) const {
  return std::ranges::any_of(line,
                             [this](char c) { return WordBeginFlags.Has(c) || BeginsName(c); });
}

bool LanguageSyntax::Continues(std::string_view line) const {
  line = TrimRight(line);
  if (!line.ends_with(ContinuationChar)) return false;
  line.remove_suffix(ContinuationChar.size());
  // "x = 1 _" continues and "my_" does not; a mark alone on its line does.
  return line.empty() || IsBlank(line.back());
}

}  // namespace quilmar

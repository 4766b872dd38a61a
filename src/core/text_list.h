/// Turning a text into the entries of a list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/prompts.h"

namespace quilmar {

/// Makes the lines of `text` the entries; an empty text leaves them alone. A long text without a
/// line end gives none, and the user is told.
void TextToListbox(std::string_view text, std::vector<std::string>& entries, Prompts& user);

}  // namespace quilmar

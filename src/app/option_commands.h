/// The commands that ask the user one thing and store the answer.
#pragma once

#include <string>
#include <string_view>

#include "browser/commands.h"
#include "core/services.h"

namespace quilmar {

/// Asks for the further characters that may stand inside a word.
void EditSpecialChars(const Services& services);

/// Offers `element`, and adds the name that the user confirms to the language's entries.
void TreatEntryAs(const Services& services, const std::string& language, Treatment treatment,
                  std::string_view element);

}  // namespace quilmar

/// The commands that ask the user one thing and store the answer.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "browser/commands.h"
#include "core/services.h"

namespace quilmar {

/// Asks for the further characters that may stand inside a word.
void EditSpecialChars(const Services& services);

/// Offers `element`, and adds the name that the user confirms to the language's entries.
void TreatEntryAs(const Services& services, const std::string& language, Treatment treatment,
                  std::string_view element);

/// For a change that the user asked for, and would otherwise believe to be stored.
void ReportUnsavedSettings(const Services& services, std::error_code error);

}  // namespace quilmar

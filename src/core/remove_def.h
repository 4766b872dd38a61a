/// Taking one name out of a declaration of several.
#pragma once

#include <string_view>

#include "core/ansi_buffer.h"
#include "core/word_scanner.h"

namespace quilmar {

/// Removes `name` with its bounds, its type and one comma from a line such as
/// "Dim a(1, 2) As Long, b". False, with nothing changed, when the line does not declare the name,
/// declares no other, or goes on with it on the next line.
bool RemoveDef(clsAnsiBuffer& buffer, std::string_view name, int line,
               const WordScanner& words = {});

}  // namespace quilmar

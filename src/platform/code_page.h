/// The Windows-1252 code page.
///
/// Source text, and all that is made from it (names, listing lines, report lines), stays 8-bit
/// "ANSI" text from file to file. Paths and messages are UTF-8. These two functions are where the
/// two kinds meet.
#pragma once

#include <string>
#include <string_view>

namespace quilmar {

std::string AnsiToUtf8(std::string_view ansi);

/// A character that the code page lacks becomes "?".
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace quilmar

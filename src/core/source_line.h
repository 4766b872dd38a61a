/// Telling the code on a line of Visual Basic from its strings and its comment.
#pragma once

#include <string>
#include <string_view>

namespace quilmar {

/// The line without its comment and trailing blanks, and with blanks for what its strings hold.
/// Every character keeps its column.
std::string BareCode(std::string_view line);

}  // namespace quilmar

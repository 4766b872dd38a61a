/// A command that the user has written in a setting, cut into a program and its arguments, so that
/// it can be started without a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar {

/// The words of `command` as a POSIX shell splits them: unquoted blanks separate them, quotes and
/// backslashes keep them together, and nothing is expanded. Nothing for an unclosed quote.
std::optional<std::vector<std::string>> ShellWords(std::string_view command);

/// The program and its first arguments. A setting that names an existing file as a whole is that
/// program alone, blanks and all, as the dialog that locates a program stores it.
std::optional<std::vector<std::string>> CommandWords(const std::string& setting);

}  // namespace quilmar

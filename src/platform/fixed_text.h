/// 8-bit text in fields of a fixed width: report columns and the fields of records.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quilmar {

/// `text` followed by blanks, or cut, to exactly `width` characters.
std::string PadRight(std::string_view text, int width);

/// The same with the blanks on both sides; an odd one goes to the right.
std::string CenterText(std::string_view text, int width);

/// Overwrites the character at `position`, which must exist.
void SetCharAt(std::string& text, char c, int position);

/// Fills all of `field` with `text`, cut or followed by NULs.
void StringToByteArray(std::span<char> field, std::string_view text);

/// All of `field`, NULs included.
std::string ByteArrayToString(std::span<const char> field);

/// What stands before the first NUL, without the blanks around it.
std::string StripNull(std::string_view text);

}  // namespace quilmar

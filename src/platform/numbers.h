/// Numbers to and from decimal text, always with a point, whatever the locale says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quilmar {

/// The sign, digits and one point that `text` begins with, after any blanks; 0 when there are none.
/// A number too large to hold reads as infinity.
double LeadingNumber(std::string_view text);

/// The first run of digits, points and commas from `start` on that begins with a digit, read as far
/// as it is a number, to four decimals. `start` moves past the run; without one the result is 0.
double ExtractNumber(std::string_view text, std::size_t& start);

/// To the nearest whole number, halves to the even one.
double RoundHalfEven(double value);
double RoundToFourDecimals(double value);

/// Rounded likewise; nothing when that does not fit.
std::optional<std::int32_t> ToInt32(double value);

/// Rounded likewise; what does not fit gives the nearest `int`.
int RoundToInt(double value);

/// The shortest text without an exponent that reads back as `value`: "8.25", "-1".
std::string DecimalText(double value);

}  // namespace quilmar

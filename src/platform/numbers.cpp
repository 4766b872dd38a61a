/*
 * Reads numbers leniently from the front of a text, rounds them and writes them out.
 * `ExtractNumber` finds a run and leaves its reading to `LeadingNumber`, which takes off the sign;
 * the integer conversions share `RoundHalfEven`.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace quilmar {
namespace {

constexpr double LowestInt = std::numeric_limits<std::int32_t>::min();
constexpr double HighestInt = std::numeric_limits<std::int32_t>::max();

double LeadingMagnitude(std::string_view text) {
  // from_chars would also take a second sign, "inf" and "nan".
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0;
  double value = 0;
  const auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc::result_out_of_range) return value;
  // Out of range means too large or too small, and `value` is unset either way. Only zeros ahead
  // of the point, as in "00.000", mean too small.
  const bool tiny = text[text.find_first_not_of('0')] == '.';
  return tiny ? 0 : std::numeric_limits<double>::infinity();
}

}  // namespace

double LeadingNumber(std::string_view text) {
  text = TrimLeft(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const double magnitude = LeadingMagnitude(text);
  return negative ? -magnitude : magnitude;
}

double ExtractNumber(std::string_view text, std::size_t& start) {
  const std::size_t first = text.find_first_of("0123456789", start);
  if (first == std::string_view::npos) return 0;
  // The whole run is skipped even if less is read: "1,250.5mm" gives 1 and moves `start` to the
  // "m".
  start = std::min(text.find_first_not_of("0123456789.,", first), text.size());
  return RoundToFourDecimals(LeadingNumber(text.substr(first)));
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundToFourDecimals(double value) {
  constexpr double Scale = 10'000;
  constexpr double TooLargeForDecimals = 1e11;
  // Below the limit the product stays under 1e15, where a double still holds each whole number.
  return std::abs(value) < TooLargeForDecimals ? RoundHalfEven(value * Scale) / Scale : value;
}

std::optional<std::int32_t> ToInt32(double value) {
  const double whole = RoundHalfEven(value);
  // Checked after rounding, as 2147483647.5 rounds out of range. NaN fails both comparisons.
  if (whole >= LowestInt && whole <= HighestInt) return static_cast<std::int32_t>(whole);
  return std::nullopt;
}

int RoundToInt(double value) {
  return ToInt32(std::clamp(value, LowestInt, HighestInt)).value_or(0);
}

std::string DecimalText(double value) {
  if (value == 0) return "0";  // Never "-0".
  // Room for the longest results: some 310 digits for the largest doubles, some 330 characters for
  // the smallest.
  std::array<char, 400> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return {text.data(), result.ptr};
}

}  // namespace quilmar

/*
 * Evaluates operators and functions on doubles, each found by its text in a constant table that
 * pairs it with a function pointer. Bitwise and whole-number operators pass their operands through
 * `Whole`, which confines them to 32 bits. Results that may be infinite or no number go through
 * `Checked`. A step without a result leaves as an `ArithmeticError`, so callers never see a
 * special value. The random sequence is the one piece of changing state, and the caller owns it.
 */
#include "core/arithmetic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/numbers.h"

namespace quilmar {
namespace {

constexpr const char* Overflow = "Overflow";
constexpr const char* InvalidArgument = "Invalid procedure call or argument";

/// In the range of 32 bits, but wide enough that dividing the lowest by -1 is defined.
std::int64_t Whole(double value) {
  const std::optional<std::int32_t> whole = ToInt32(value);
  if (!whole) throw ArithmeticError(Overflow);
  return *whole;
}

// Zero has to be stopped before dividing: for integers the division would be undefined, and for
// reals `Checked` would report 1 / 0 as an overflow.
template <typename Number>
Number Divisor(Number value) {
  if (value == 0) throw ArithmeticError("Division by zero");
  return value;
}

template <typename Operation>
double OnReals(double left, double right) {
  return Checked(Operation()(left, right));
}

// True is -1 because all its bits are set, so the bitwise `Not` turns it into 0 and back. With 1
// for true, `Not` would give -2, which still counts as true.
template <typename Comparison>
double Compare(double left, double right) {
  return Comparison()(left, right) ? -1 : 0;
}

template <typename Operation>
double OnBits(double left, double right) {
  return static_cast<double>(Operation()(Whole(left), Whole(right)));
}

double Power(double left, double right) { return Checked(std::pow(left, right)); }
double Quotient(double left, double right) { return Checked(left / Divisor(right)); }
// Sets the bits in which both sides agree: for -1 and 0 the exclusive or is -1, and its complement
// 0.
double Eqv(double left, double right) { return Not(OnBits<std::bit_xor<>>(left, right)); }
// A result bit is clear only where the left one is set and the right one is not: -1 and 0 give 0,
// while 0 and 0 give -1.
double Imp(double left, double right) { return OnBits<std::bit_or<>>(Not(left), right); }

// The quotient is cut towards zero, so -7 and 2 give -3. It is checked once more because
// -2147483648 by -1 gives 2147483648, one more than 32 bits hold.
double WholeQuotient(double left, double right) {
  const std::int64_t quotient = Whole(left) / Divisor(Whole(right));
  return static_cast<double>(Whole(static_cast<double>(quotient)));
}

// The result takes the sign of the left side: -7 and 3 give -1.
double Remainder(double left, double right) {
  return static_cast<double>(Whole(left) % Divisor(Whole(right)));
}

// Rows are matched by their whole text, so their order is free and "<" is never taken for the
// start of "<=".
constexpr auto Operators = std::to_array<BinaryOperator>({
    {"^", 11, Power},
    {"*", 10, OnReals<std::multiplies<>>},
    {"/", 10, Quotient},
    {"\\", 9, WholeQuotient},
    {"mod", 8, Remainder},
    {"eqv", 8, Eqv},
    {"+", 7, OnReals<std::plus<>>},
    {"-", 7, OnReals<std::minus<>>},
    {"=", 6, Compare<std::equal_to<>>},
    {"<>", 6, Compare<std::not_equal_to<>>},
    {"<", 6, Compare<std::less<>>},
    {">", 6, Compare<std::greater<>>},
    {"<=", 6, Compare<std::less_equal<>>},
    {">=", 6, Compare<std::greater_equal<>>},
    {"and", 5, OnBits<std::bit_and<>>},
    {"or", 4, OnBits<std::bit_or<>>},
    {"xor", 3, OnBits<std::bit_xor<>>},
    {"imp", 1, Imp},
});

// The logarithm of 0 is minus infinity, which `Checked` would call an overflow; testing here makes
// it an invalid argument, like that of a negative number.
double Logarithm(double x) {
  if (x <= 0) throw ArithmeticError(InvalidArgument);
  return std::log(x);
}

/// Rounded as the language rounds to an integer type, halves to the even one, and within that
/// type's range.
template <std::int32_t Lowest, std::int32_t Highest>
double ToWhole(double value) {
  const double whole = RoundHalfEven(value);
  // The range applies to the rounded value: for "cbyte", 255.4 becomes 255 and passes, while 255.5
  // becomes 256 and overflows.
  if (whole < Lowest || whole > Highest) throw ArithmeticError(Overflow);
  return whole + 0.0;  // -0.5 rounds to -0
}

double ToBoolean(double value) { return value == 0 ? 0 : -1; }

double ToSingle(double value) {
  constexpr double Largest = std::numeric_limits<float>::max();
  // Half a step beyond the largest single: from here on, rounding reaches infinity.
  constexpr double RoundsToInfinity = 0x1.ffffffp+127;
  if (std::abs(value) >= RoundsToInfinity) throw ArithmeticError(Overflow);
  // Between the largest single and the limit above, rounding would give the largest single, but
  // C++ leaves converting a double beyond that range undefined, hence the clamp.
  return static_cast<float>(std::clamp(value, -Largest, Largest));
}

constexpr int CurrencyDecimals = 4;

/// `magnitude` in ten-thousandths, rounded as it is written, the shortest decimal that reads back
/// as it: 0.00015 is a half and goes to 0.0002, although the double nearest to it lies a little
/// below. Halves go to the even unit.
std::uint64_t TenThousandths(double magnitude) {
  const std::string written = DecimalText(magnitude);
  // Without a point, `point` is the length of the text, and the fraction comes out empty instead
  // of `substr` throwing.
  const std::size_t point = std::min(written.find('.'), written.size());
  std::string fraction = written.substr(std::min(point + 1, written.size()));
  fraction.resize(std::max<std::size_t>(fraction.size(), CurrencyDecimals), '0');
  const std::string kept = written.substr(0, point) + fraction.substr(0, CurrencyDecimals);
  const std::string dropped = fraction.substr(CurrencyDecimals);

  std::uint64_t units = 0;
  // With the magnitude below 1e15, these are at most 15 digits and 4 decimals, and 19 digits stay
  // below 2^64.
  std::from_chars(kept.data(), kept.data() + kept.size(), units);
  // Looks behind the first dropped digit. 0.000251 keeps 2 units and drops "51", more than a half,
  // so it becomes 3; 0.00025 drops just "5" and stays at the even 2.
  const bool overHalf = dropped.find_first_not_of('0', 1) != std::string::npos;
  if (!dropped.empty() &&
      (dropped[0] > '5' || (dropped[0] == '5' && (overHalf || units % 2 != 0)))) {
    ++units;
  }
  return units;
}

/// Currency counts ten-thousandths in a signed 64-bit integer.
double ToCurrency(double value) {
  constexpr double Huge = 1e15;  // beyond every currency, and its digits fit in 64 bits
  if (std::abs(value) >= Huge) throw ArithmeticError(Overflow);
  const std::uint64_t units = TenThousandths(std::abs(value));
  // A negative value that rounds to no units counts as positive, which avoids -0. The limit is
  // then 2^63 - 1, against 2^63 for negative amounts.
  const bool negative = value < 0 && units != 0;
  const std::uint64_t limit = (std::uint64_t{1} << 63) - (negative ? 0 : 1);
  if (units > limit) throw ArithmeticError(Overflow);

  // Reading the decimal back rounds once, whereas units beyond 2^53 could be rounded on becoming a
  // double and again on division. Padding leaves a digit before the point: 5 units become "00005",
  // then "0.0005".
  std::string text = std::to_string(units);
  if (text.size() <= CurrencyDecimals) text.insert(0, CurrencyDecimals + 1 - text.size(), '0');
  text.insert(text.size() - CurrencyDecimals, ".");
  const double magnitude = LeadingNumber(text);
  return negative ? -magnitude : magnitude;
}

struct PureFunction {
  std::string_view Name;
  double (*Apply)(double);
};

// The lambdas settle which overload of the library function is meant. "fix" cuts towards zero and
// "int" goes down, so -2.5 gives -2 and -3. "sqr" of a negative number and an "exp" too large are
// left for `Checked` to reject.
constexpr auto PureFunctions = std::to_array<PureFunction>({
    {"abs", [](double x) { return std::abs(x); }},
    {"atn", [](double x) { return std::atan(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"exp", [](double x) { return std::exp(x); }},
    {"fix", [](double x) { return std::trunc(x); }},
    {"int", [](double x) { return std::floor(x); }},
    {"log", Logarithm},
    {"sgn", [](double x) { return x == 0 ? 0 : std::copysign(1.0, x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"sqr", [](double x) { return std::sqrt(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"cbool", ToBoolean},
    {"cbyte", ToWhole<0, std::numeric_limits<std::uint8_t>::max()>},
    {"cint",
     ToWhole<std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()>},
    {"clng",
     ToWhole<std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()>},
    {"csng", ToSingle},
    {"cdbl", [](double x) { return x; }},
    {"ccur", ToCurrency},
});

const PureFunction* FindPureFunction(std::string_view name) {
  const auto* found = std::ranges::find(PureFunctions, name, &PureFunction::Name);
  return found == PureFunctions.end() ? nullptr : found;
}

}  // namespace

// The two cases differ for the user: -8 ^ 0.5 is no number and so an invalid argument, while 0 ^
// -1 is infinite and so an overflow.
double Checked(double value) {
  if (std::isnan(value)) throw ArithmeticError(InvalidArgument);
  if (std::isinf(value)) throw ArithmeticError(Overflow);
  return value;
}

double Not(double value) { return static_cast<double>(~Whole(value)); }

const BinaryOperator* FindOperator(std::string_view text) {
  const auto* found = std::ranges::find(Operators, text, &BinaryOperator::Text);
  return found == Operators.end() ? nullptr : found;
}

// A linear congruential generator, of which only the top bits are any good.
double RandomNumbers::Rnd(double argument) {
  constexpr std::uint64_t Multiplier = 6364136223846793005U;
  constexpr std::uint64_t Increment = 1442695040888963407U;
  constexpr int Bits = 24;
  // A negative argument replaces the state with its own bits and is then advanced like a positive
  // one. Zero skips both steps, so the same state yields the same number again.
  if (argument < 0) state_ = std::bit_cast<std::uint64_t>(argument);
  if (argument != 0) state_ = state_ * Multiplier + Increment;
  // The top 24 bits divided by 2^24 reach at most 1 - 2^-24, so the result stays below 1.
  return std::ldexp(static_cast<double>(state_ >> (64 - Bits)), -Bits);
}

bool IsFunction(std::string_view name) {
  return name == "rnd" || FindPureFunction(name) != nullptr;
}

double ApplyFunction(std::string_view name, double argument, RandomNumbers& random) {
  if (name == "rnd") return random.Rnd(argument);
  const PureFunction* function = FindPureFunction(name);
  if (function == nullptr) throw ArithmeticError("undefined function '" + std::string(name) + "'");
  return Checked(function->Apply(argument));
}

}  // namespace quilmar

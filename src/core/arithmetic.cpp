#include "core/arithmetic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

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

template <typename Number>
Number Divisor(Number value) {
  if (value == 0) throw ArithmeticError("Division by zero");
  return value;
}

template <typename Operation>
double OnReals(double left, double right) {
  return Checked(Operation()(left, right));
}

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
double Eqv(double left, double right) { return Not(OnBits<std::bit_xor<>>(left, right)); }
double Imp(double left, double right) { return OnBits<std::bit_or<>>(Not(left), right); }

double WholeQuotient(double left, double right) {
  const std::int64_t quotient = Whole(left) / Divisor(Whole(right));
  return static_cast<double>(Whole(static_cast<double>(quotient)));
}

double Remainder(double left, double right) {
  return static_cast<double>(Whole(left) % Divisor(Whole(right)));
}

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

double Logarithm(double x) {
  if (x <= 0) throw ArithmeticError(InvalidArgument);
  return std::log(x);
}

struct PureFunction {
  std::string_view Name;
  double (*Apply)(double);
};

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
});

const PureFunction* FindPureFunction(std::string_view name) {
  const auto* found = std::ranges::find(PureFunctions, name, &PureFunction::Name);
  return found == PureFunctions.end() ? nullptr : found;
}

}  // namespace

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
  if (argument < 0) state_ = std::bit_cast<std::uint64_t>(argument);
  if (argument != 0) state_ = state_ * Multiplier + Increment;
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

/// The operators and functions of conditional compilation. True is -1, and logic is bitwise.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace quilmar {

/// A step that has no result; `what()` is the text for the user.
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `value` itself, unless it is infinite or no number at all.
double Checked(double value);

double Not(double value);

struct BinaryOperator {
  std::string_view Text;
  /// A higher level binds more tightly.
  int Level;
  double (*Apply)(double left, double right);
};

/// Null when `text`, in small letters, is no binary operator.
const BinaryOperator* FindOperator(std::string_view text);

/// The sequence behind "rnd".
class RandomNumbers {
 public:
  /// In [0, 1): the next number for a positive `argument`, the last one again for 0, and for a
  /// negative one the start of a sequence that depends on it alone.
  double Rnd(double argument);

 private:
  std::uint64_t state_ = 0;
};

bool IsFunction(std::string_view name);

/// `name` is in small letters.
double ApplyFunction(std::string_view name, double argument, RandomNumbers& random);

}  // namespace quilmar

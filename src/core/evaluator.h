/// Evaluates the expressions of conditional compilation.
#pragma once

#include <string_view>

#include "core/arithmetic.h"
#include "core/symbol_table.h"
#include "platform/prompts.h"

namespace quilmar {

class CEval {
 public:
  CEval(const CSymbolTable& symbols, Prompts& prompts);

  /// One that keeps its errors to itself.
  explicit CEval(const CSymbolTable& symbols) : symbols_(symbols) {}

  /// The value of `expression`; 0, after telling the user why, when it has none.
  double Calculate(std::string_view expression);

  /// False when `expression` is malformed. A step of arithmetic that fails is reported and counts
  /// as 0, but leaves the expression well-formed.
  bool Evaluate(std::string_view expression, double& value);

 private:
  const CSymbolTable& symbols_;
  Prompts* prompts_ = nullptr;
  RandomNumbers random_;
};

}  // namespace quilmar

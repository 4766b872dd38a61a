/// Evaluates the expressions of conditional compilation.
#pragma once

#include <string_view>

#include "core/symbol_table.h"
#include "platform/prompts.h"

namespace quilmar {

class CEval {
 public:
  CEval(const CSymbolTable& symbols, Prompts& prompts);

  /// The value of `expression`; 0, after telling the user why, when it has none.
  double Calculate(std::string_view expression);
};

}  // namespace quilmar

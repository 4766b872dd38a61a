/// Cuts an expression of conditional compilation into tokens.
#pragma once

#include <string>
#include <string_view>

#include "core/symbol_table.h"

namespace quilmar {

struct ExpressionToken {
  enum class Kind {
    End,
    /// A literal, or a name, which stands for its symbol's value or else for 0.
    Number,
    Function,
    /// An operator, a parenthesis or a stray character.
    Mark,
  };

  Kind Is = Kind::End;
  /// As a message quotes it; an operator word is in small letters.
  std::string Text;
  double Value = 0;
};

/// Takes the next token off the front of `rest`.
ExpressionToken TakeToken(std::string_view& rest, const CSymbolTable& symbols);

}  // namespace quilmar

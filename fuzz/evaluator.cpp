/// Fuzzes the evaluator of conditional-compilation expressions.

#include "core/evaluator.h"

#include <cmath>

#include "fuzz/target.h"
#include "support/fakes.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quilmar::CSymbolTable symbols;
  // Gives expressions one known name to look up; -1 is the number that Visual Basic uses for True.
  symbols.AddItem("Win32", -1, "True");
  quilmar::FakePrompts user;
  const double value = quilmar::CEval(symbols, user).Calculate(quilmar::AsText(data, size));
  quilmar::Require(std::isfinite(value), "a value is a number");
  // The result is stored and read back, so a value that storing would spoil is caught too.
  symbols.AddItem("Result", value, "");
  quilmar::Require(std::isfinite(symbols.Value(1)), "a value is still a number once it is stored");
  return 0;
}

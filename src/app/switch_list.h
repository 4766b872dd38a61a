/// The compile switches as the user sees them: names that are ticked or not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/symbol_table.h"
#include "platform/prompts.h"

namespace quilmar {

struct Switch {
  std::string Name;
  bool Ticked = false;

  bool operator==(const Switch&) const = default;
};

/// Every symbol but the built-in True and False, in the table's order.
std::vector<Switch> ListSwitches(const CSymbolTable& symbols);

/// Whether the text is an example that the user copied, and no input.
bool IsExample(std::string_view text);

/// Carries out assignments that are separated by ":" or ";".
void AddSwitches(CSymbolTable& symbols, std::string_view assignments, Prompts& prompts);

/// Sets to True or False each symbol whose tick was changed. The others keep their values, which a
/// condition such as `#If LEVEL = 2` depends on.
void ApplyTicks(CSymbolTable& symbols, const std::vector<Switch>& switches, Prompts& prompts);

}  // namespace quilmar

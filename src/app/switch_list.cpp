/*
 * Presents the symbol table as ticked or unticked names and turns the user's changes back into
 * assignments.
 */
#include "app/switch_list.h"

#include "engine/preprocess.h"
#include "platform/fields.h"

namespace quilmar {

std::vector<Switch> ListSwitches(const CSymbolTable& symbols) {
  std::vector<Switch> switches;
  for (int index = 0; index < symbols.Count(); ++index) {
    const std::string& name = symbols.Item(index);
    // A value other than 0 shows as ticked, so LEVEL = 2 looks the same as True.
    if (name != "True" && name != "False") switches.push_back({name, symbols.Value(index) != 0});
  }
  return switches;
}

bool IsExample(std::string_view text) { return text.starts_with("e.g."); }

void AddSwitches(CSymbolTable& symbols, std::string_view assignments, Prompts& prompts) {
  // The box's tip speaks of semicolons and its example uses colons, so either separates.
  while (!assignments.empty()) AssignSymbol(symbols, TakeField(assignments, ":;"), prompts);
}

void ApplyTicks(CSymbolTable& symbols, const std::vector<Switch>& switches, Prompts& prompts) {
  for (const Switch& shown : switches) {
    const std::optional<int> index = symbols.ItemIndex(shown.Name);
    // Compares ticks, not values: a LEVEL of 2 that is still ticked is skipped and remains 2. A
    // name that the table lacks is assigned.
    if (index && (symbols.Value(*index) != 0) == shown.Ticked) continue;
    AssignSymbol(symbols, shown.Name + (shown.Ticked ? "=True" : "=False"), prompts);
  }
}

}  // namespace quilmar

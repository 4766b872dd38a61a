/// The conditional-compilation constants of a run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar {

class Prompts;

/// Names with their values and defining expressions, in the order they were added. Names match in
/// any letter case.
class CSymbolTable {
 public:
  void Init();
  int Count() const;
  bool Exists(std::string_view name) const;
  std::optional<int> ItemIndex(std::string_view name) const;
  /// The same for a name or an index in digits; the user is told when there is no such entry.
  std::optional<int> ItemIndex(std::string_view nameOrIndex, Prompts& prompts) const;
  void AddItem(std::string_view name, double value, std::string_view text);
  /// Changes the symbol, or adds it when there is none of that name.
  void Assign(std::string_view name, double value, std::string_view text);

  const std::string& Item(int index) const;
  /// To four decimals.
  double Value(int index) const;
  const std::string& Text(int index) const;
  void SetValue(int index, double value);
  void SetText(int index, std::string_view text);

  /// Adds `amount` to the symbol's value, if there is such a symbol.
  void Cum(int index, double amount);

  /// The last symbol takes the place of the removed one.
  void RemoveItem(int index, Prompts& prompts);

  /// The table is not backed by a file, so it has no records.
  static int RecordCount() { return 0; }

 private:
  struct Symbol {
    std::string Name;
    double Value = 0;
    std::string Text;
  };

  bool Has(int index) const { return index >= 0 && index < Count(); }

  std::vector<Symbol> symbols_;
};

}  // namespace quilmar

/// The conditional-compilation constants of a run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar {

/// Names with their values and defining expressions, in the order they were added. Names match in
/// any letter case.
class CSymbolTable {
 public:
  void Init();
  int Count() const;
  bool Exists(std::string_view name) const;
  std::optional<int> ItemIndex(std::string_view name) const;
  void AddItem(std::string_view name, double value, std::string_view text);

  const std::string& Item(int index) const;
  double Value(int index) const;
  const std::string& Text(int index) const;
  void SetValue(int index, double value);
  void SetText(int index, std::string_view text);
};

}  // namespace quilmar

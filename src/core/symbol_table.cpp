#include "core/symbol_table.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/text.h"

namespace quilmar {

void CSymbolTable::Init() { symbols_.clear(); }

int CSymbolTable::Count() const { return static_cast<int>(symbols_.size()); }

bool CSymbolTable::Exists(std::string_view name) const { return ItemIndex(name).has_value(); }

std::optional<int> CSymbolTable::ItemIndex(std::string_view name) const {
  const auto found = std::ranges::find_if(
      symbols_, [name](const Symbol& symbol) { return EqualsNoCase(symbol.Name, name); });
  if (found == symbols_.end()) return std::nullopt;
  return static_cast<int>(found - symbols_.begin());
}

std::optional<int> CSymbolTable::ItemIndex(std::string_view nameOrIndex, Prompts& prompts) const {
  const bool numeric = !nameOrIndex.empty() && std::ranges::all_of(nameOrIndex, IsDigit);
  const std::optional<int> index =
      numeric ? RoundToInt(LeadingNumber(nameOrIndex)) : ItemIndex(nameOrIndex);
  if (!index) prompts.Message("Entry " + AnsiToUtf8(nameOrIndex) + " not found");
  return index;
}

void CSymbolTable::Assign(std::string_view name, double value, std::string_view text) {
  if (const std::optional<int> index = ItemIndex(name)) {
    SetValue(*index, value);
    SetText(*index, text);
  } else {
    AddItem(name, value, text);
  }
}

void CSymbolTable::AddItem(std::string_view name, double value, std::string_view text) {
  symbols_.push_back({std::string(name), value, std::string(text)});
}

const std::string& CSymbolTable::Item(int index) const { return symbols_.at(index).Name; }

double CSymbolTable::Value(int index) const {
  return RoundToFourDecimals(symbols_.at(index).Value);
}

const std::string& CSymbolTable::Text(int index) const { return symbols_.at(index).Text; }

void CSymbolTable::SetValue(int index, double value) { symbols_.at(index).Value = value; }

void CSymbolTable::SetText(int index, std::string_view text) { symbols_.at(index).Text = text; }

void CSymbolTable::Cum(int index, double amount) {
  if (Has(index)) symbols_[index].Value += amount;
}

void CSymbolTable::RemoveItem(int index, Prompts& prompts) {
  if (!Has(index)) {
    prompts.Message("Problem");
    return;
  }
  std::swap(symbols_[index], symbols_.back());
  symbols_.pop_back();
}

}  // namespace quilmar

#include "core/tokenizer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/arithmetic.h"
#include "core/word_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quilmar {
namespace {

bool IsSpace(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }
bool BeginsNumber(char c) { return IsDigit(c) || c == '.'; }
bool ContinuesNumber(char c) { return BeginsNumber(c) || c == ','; }
bool BeginsName(char c) { return ValidChar(c) || c == '_'; }
bool ContinuesName(char c) { return BeginsName(c) || IsDigit(c); }

std::string Take(std::string_view& rest, std::size_t length) {
  std::string taken(rest.substr(0, length));
  rest.remove_prefix(length);
  return taken;
}

std::string TakeWhile(std::string_view& rest, bool (*belongs)(char)) {
  return Take(rest, std::ranges::find_if_not(rest, belongs) - rest.begin());
}

ExpressionToken NumberToken(std::string digits) {
  std::erase(digits, ',');
  return {ExpressionToken::Kind::Number, digits, LeadingNumber(digits)};
}

/// A literal such as &H1F or &O17. It spells out the bits of a signed number, which has 16 of them
/// if they suffice and no "&" follows: &HFFFF is -1, and &HFFFF& is 65535.
std::optional<ExpressionToken> TakeBitPattern(std::string_view& rest) {
  const bool hex = StartsWithNoCase(rest, "&H");
  if (!hex && !StartsWithNoCase(rest, "&O")) return std::nullopt;
  std::uint32_t bits = 0;
  const auto [end, error] =
      std::from_chars(rest.data() + 2, rest.data() + rest.size(), bits, hex ? 16 : 8);
  if (error == std::errc::invalid_argument) return std::nullopt;

  std::string text = Take(rest, end - rest.data());
  if (rest.starts_with('&') || rest.starts_with('%')) text += Take(rest, 1);
  const bool wide = text.ends_with('&') || bits > std::numeric_limits<std::uint16_t>::max();
  double value = wide ? static_cast<std::int32_t>(bits) : static_cast<std::int16_t>(bits);
  if (error == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return ExpressionToken{ExpressionToken::Kind::Number, text, value};
}

ExpressionToken NameToken(const std::string& name, const CSymbolTable& symbols) {
  const std::string word = ToLower(name);
  if (word == "not" || FindOperator(word) != nullptr) return {ExpressionToken::Kind::Mark, word};
  if (IsFunction(word)) return {ExpressionToken::Kind::Function, name.front() + word.substr(1)};
  const std::optional<int> index = symbols.ItemIndex(name);
  const double value = index ? symbols.Value(*index) : 0;
  return {ExpressionToken::Kind::Number, DecimalText(value), value};
}

}  // namespace

ExpressionToken TakeToken(std::string_view& rest, const CSymbolTable& symbols) {
  TakeWhile(rest, IsSpace);
  if (rest.empty()) return {};
  if (BeginsNumber(rest.front())) return NumberToken(TakeWhile(rest, ContinuesNumber));
  if (BeginsName(rest.front())) return NameToken(TakeWhile(rest, ContinuesName), symbols);
  if (const std::optional<ExpressionToken> number = TakeBitPattern(rest)) return *number;
  const bool pair = rest.size() > 1 && Contains("<>", rest[0]) && Contains("=>", rest[1]);
  return {ExpressionToken::Kind::Mark, Take(rest, pair ? 2 : 1)};
}

}  // namespace quilmar

#include "core/tokenizer.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quilmar {
namespace {

bool IsSpace(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }
bool BeginsNumber(char c) { return IsDigit(c) || c == '.'; }
bool ContinuesNumber(char c) { return BeginsNumber(c) || c == ','; }
bool BeginsName(char c) { return (ToUpper(c) >= 'A' && ToUpper(c) <= 'Z') || c == '_'; }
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
  const bool pair = rest.size() > 1 && Contains("<>", rest[0]) && Contains("=>", rest[1]);
  return {ExpressionToken::Kind::Mark, Take(rest, pair ? 2 : 1)};
}

}  // namespace quilmar

#include "engine/conditions.h"

#include <cmath>
#include <utility>

#include "engine/nesting_error.h"
#include "platform/text.h"

namespace quilmar {
namespace {

enum class Directive { None, If, ElseIf, Else, EndIf, Const };

/// Takes the "#" and the word behind it off `text`.
Directive TakeDirective(std::string_view& text) {
  if (!text.starts_with('#')) return Directive::None;
  std::size_t end = 1;
  while (end < text.size() && Letters.Has(text[end])) ++end;
  const std::string word = ToUpper(text.substr(1, end - 1));
  text = TrimLeft(text.substr(end));
  if (word == "IF") return Directive::If;
  if (word == "ELSEIF") return Directive::ElseIf;
  if (word == "ELSE") return Directive::Else;
  if (word == "ENDIF" || (word == "END" && StartsWithNoCase(text, "IF"))) return Directive::EndIf;
  return word == "CONST" ? Directive::Const : Directive::None;
}

}  // namespace

std::string_view DirectiveText(std::string_view line) {
  return Trim(line.substr(0, line.find('\'')));
}

LineKind Conditions::Classify(std::string_view line) {
  if (pending_.empty() && !IsDirective(line)) {
    return IsActive() ? LineKind::Active : LineKind::Inactive;
  }
  const std::string_view text = DirectiveText(line);
  pending_ += text;
  if (syntax_.Continues(text)) {
    pending_.resize(pending_.size() - syntax_.ContinuationChar.size());
  } else {
    Obey(std::exchange(pending_, {}));
  }
  return LineKind::Directive;
}

bool Conditions::IsDirective(std::string_view line) const {
  line = TrimLeft(line);
  const Directive directive = TakeDirective(line);
  const bool isBranch = directive == Directive::Else || directive == Directive::ElseIf;
  return isBranch ? !blocks_.empty() : directive != Directive::None;
}

void Conditions::Obey(std::string_view directive) {
  switch (TakeDirective(directive)) {
    case Directive::If:
      if (CondDepth() == MaxDepth) throw NestingError();
      ++conditionCount_;
      blocks_.push_back(IsActive() ? Evaluate(directive) : Branch::Settled);
      return;
    case Directive::ElseIf:
      blocks_.back() = blocks_.back() == Branch::Waiting ? Evaluate(directive) : Branch::Settled;
      return;
    case Directive::Else:
      blocks_.back() = blocks_.back() == Branch::Waiting ? Branch::Active : Branch::Settled;
      return;
    case Directive::EndIf:
      if (blocks_.empty()) throw NestingError();
      blocks_.pop_back();
      return;
    case Directive::Const:
    case Directive::None: return;
  }
}

Conditions::Branch Conditions::Evaluate(std::string_view condition) {
  condition = condition.substr(0, ToUpper(condition).rfind(" THEN"));
  // The value counts as the whole number nearest to it.
  return std::abs(evaluator_.Calculate(condition)) > 0.5 ? Branch::Active : Branch::Waiting;
}

}  // namespace quilmar

/*
 * Works out, line by line, which lines conditional compilation keeps. `Classify` joins a continued
 * directive into one text and passes it to `Obey`, which keeps a stack with one block for each
 * open #If; other lines are judged by the innermost block. A block tracks two things side by side:
 * whether its current branch is taken with the present switch values, and whether it might be with
 * others. Lines must come in file order, because a #Const changes the symbols for the conditions
 * after it.
 */
#include "engine/conditions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/arithmetic.h"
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
  // In "#End If" the word stops at the blank, so the "If" has to be looked for in the text that is
  // left.
  if (word == "ENDIF" || (word == "END" && StartsWithNoCase(text, "IF"))) return Directive::EndIf;
  return word == "CONST" ? Directive::Const : Directive::None;
}

std::string_view WithoutThen(std::string_view condition) {
  // Without a " THEN", `rfind` gives npos and the whole condition is kept.
  return condition.substr(0, ToUpper(condition).rfind(" THEN"));
}

CEval MakeEvaluator(const CSymbolTable& symbols, Prompts* prompts) {
  return prompts != nullptr ? CEval(symbols, *prompts) : CEval(symbols);
}

}  // namespace

bool SwitchScope::IsFixed(std::string_view name) const {
  return std::ranges::any_of(Fixed,
                             [&](const std::string& each) { return EqualsNoCase(each, name); });
}

std::optional<SwitchAssignment> ParseAssignment(std::string_view text) {
  text = text.substr(0, text.find('\''));
  // The first "=" divides the text, so "A = B = 1" gives the name "A" and the expression "B = 1".
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return SwitchAssignment{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

std::string_view DirectiveText(std::string_view line) {
  return Trim(line.substr(0, line.find('\'')));
}

bool NamesSwitch(std::string_view condition) {
  static constexpr std::array Constants = {"true", "false", "and", "or",  "not",
                                           "xor",  "eqv",   "imp", "mod", "then"};
  for (std::size_t at = 0; at < condition.size();) {
    if (!Letters.Has(condition[at]) && condition[at] != '_') {
      // A number's digits, and the letters of &H1F, belong to the number.
      if (IsDigit(condition[at]) || condition[at] == '&') {
        while (at < condition.size() && (Letters.Has(condition[at]) || IsDigit(condition[at]) ||
                                         condition[at] == '&' || condition[at] == '.')) {
          ++at;
        }
      } else {
        ++at;
      }
      continue;
    }
    std::size_t end = at;
    // Digits may follow the first character, so "Win32" is read as one name and its "32" is not
    // taken for a number.
    while (end < condition.size() &&
           (Letters.Has(condition[end]) || IsDigit(condition[end]) || condition[end] == '_')) {
      ++end;
    }
    const std::string word = ToLower(condition.substr(at, end - at));
    const bool constant = std::ranges::find(Constants, word) != Constants.end();
    if (!constant && !IsFunction(word)) return true;
    at = end;
  }
  return false;
}

Conditions::Conditions(const SwitchScope& scope, const LanguageSyntax& syntax, Prompts* prompts)
    : scope_(scope),
      syntax_(syntax),
      symbols_(scope.Start),
      evaluator_(MakeEvaluator(symbols_, prompts)),
      quietEvaluator_(symbols_) {}

LineKind Conditions::Classify(std::string_view line) {
  // While a directive is being continued, the next line belongs to it, whatever it looks like.
  if (pending_.empty() && !IsDirective(line)) {
    if (IsActive()) return LineKind::Active;
    return MayBeActive() ? LineKind::Inactive : LineKind::Excluded;
  }
  const std::string_view text = DirectiveText(line);
  pending_ += text;
  if (syntax_.Continues(text)) {
    pending_.resize(pending_.size() - syntax_.ContinuationChar.size());
  } else {
    // `pending_` is emptied before `Obey` runs, so a `NestingError` leaves no old text to be
    // joined to the next line.
    Obey(std::exchange(pending_, {}));
  }
  return LineKind::Directive;
}

bool Conditions::IsDirective(std::string_view line) const {
  line = TrimLeft(line);
  const Directive directive = TakeDirective(line);
  const bool isBranch = directive == Directive::Else || directive == Directive::ElseIf;
  // An #Else or #ElseIf outside any block passes as an ordinary line, which is why `Obey` can use
  // `blocks_.back()` without a check. A stray #End If does count as a directive, and `Obey` throws
  // on it.
  return isBranch ? !blocks_.empty() : directive != Directive::None;
}

void Conditions::Obey(std::string_view directive) {
  const Directive kind = TakeDirective(directive);
  if (kind == Directive::If || kind == Directive::ElseIf || kind == Directive::Else) ++branchCount_;
  switch (kind) {
    case Directive::If: {
      // Ten blocks may be open at once; the #If that would open the eleventh throws.
      if (CondDepth() == MaxDepth) throw NestingError();
      ++conditionCount_;
      // Both are read before the push, since they look at the innermost block, which would then be
      // the new one.
      const bool parentIsActive = IsActive();
      const bool parentMayBeActive = MayBeActive();
      // Inside an inactive parent the block starts as Settled, a state that no later branch turns
      // back into Active.
      Block block{.State = parentIsActive ? Branch::Waiting : Branch::Settled};
      EnterBranch(block, directive, parentMayBeActive);
      blocks_.push_back(block);
      return;
    }
    case Directive::ElseIf: {
      Block& block = blocks_.back();
      // The branch that was active ends here. A block that is still Waiting stays so, and this
      // condition may make it Active.
      if (block.State == Branch::Active) block.State = Branch::Settled;
      EnterBranch(block, directive, ParentMayBeActive());
      return;
    }
    case Directive::Else: {
      Block& block = blocks_.back();
      EnterElse(block, ParentMayBeActive());
      return;
    }
    case Directive::EndIf:
      if (blocks_.empty()) throw NestingError();
      blocks_.pop_back();
      return;
    case Directive::Const:
      if (IsActive()) Define(directive);
      return;
    case Directive::None: return;
  }
}

bool Conditions::ParentMayBeActive() const {
  // The outermost block has no parent that could rule it out.
  return blocks_.size() < 2 || blocks_[blocks_.size() - 2].MayBeActive;
}

void Conditions::EnterBranch(Block& block, std::string_view condition, bool parentMayBeActive) {
  condition = WithoutThen(condition);
  const bool variable = NamesSwitch(condition);
  // Only a branch that is still waiting is evaluated, as the language does; a constant one is
  // worked out in any case, since it decides whether the branch is a comment.
  const bool evaluate = block.State == Branch::Waiting || (block.Constant && !variable);
  const bool holds = evaluate && IsTrue(condition, block.State == Branch::Waiting);
  if (block.State == Branch::Waiting && holds) block.State = Branch::Active;

  block.MayBeActive = parentMayBeActive && !block.Taken && (variable || holds);
  if (variable) {
    block.Constant = false;
  } else if (block.Constant && holds) {
    // Set after `MayBeActive` has been worked out, so that the taken branch itself is not ruled
    // out, only those behind it. After #If 1, the lines under #Else are therefore Excluded.
    block.Taken = true;
  }
}

void Conditions::EnterElse(Block& block, bool parentMayBeActive) const {
  block.State = block.State == Branch::Waiting ? Branch::Active : Branch::Settled;
  block.MayBeActive = parentMayBeActive && !block.Taken;
}

bool Conditions::IsTrue(std::string_view condition, bool report) {
  // The value counts as the whole number nearest to it.
  CEval& evaluator = report ? evaluator_ : quietEvaluator_;
  // By this test -1 and 0.6 hold, while 0.4 and exactly 0.5 do not.
  return std::abs(evaluator.Calculate(condition)) > 0.5;
}

void Conditions::Define(std::string_view text) {
  const std::optional<SwitchAssignment> assignment = ParseAssignment(text);
  // A fixed name keeps the user's value. Otherwise the assignment changes this object's own table,
  // and `scope_.Start` stays as it was for the other modules.
  if (!assignment || assignment->Name.empty() || scope_.IsFixed(assignment->Name)) return;
  symbols_.Assign(assignment->Name, evaluator_.Calculate(assignment->Expression),
                  assignment->Expression);
}

}  // namespace quilmar

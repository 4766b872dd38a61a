/*
 * Turns the text of an expression into a double by recursive descent. CEval keeps what outlasts
 * one expression, such as the random numbers, and makes a new Parser for each. There, Operand
 * reads one value, going back into e_prs for parentheses and prefix operators, and ApplyOperators
 * joins further operands to it while their operators bind tightly enough. token_ is the token not
 * yet used up; a syntax error sets failed_, which stops ApplyOperators at every depth.
 */
#include "core/evaluator.h"

#include <string>
#include <utility>

#include "core/tokenizer.h"
#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr int LoosestLevel = 1;
// A higher level binds more tightly: `not` takes in operators from level 6 up before it acts, a
// leading minus only those from 11 up.
constexpr int NotLevel = 6;
constexpr int NegationLevel = 11;
constexpr int DeepestNesting = 200;

/// One evaluation, by precedence climbing with one token of look-ahead.
class Parser {
 public:
  Parser(std::string_view expression, const CSymbolTable& symbols, Prompts* prompts,
         RandomNumbers& random)
      : rest_(expression), symbols_(symbols), prompts_(prompts), random_(random) {}

  bool Parse(double& value) {
    e_nxt();
    value = e_prs(LoosestLevel);
    if (token_.Is != ExpressionToken::Kind::End) {
      Fail("syntax error, token = '" + token_.Text + "'");
    }
    return !failed_;
  }

 private:
  /// The expression from here on whose operators bind at `level` or more tightly.
  double e_prs(int level) {
    // Bounds the recursion, and so the stack: the 201st call inside one another fails. A flat
    // chain such as 1+1+1 stays shallow, since each right operand returns before the next is read.
    if (depth_ == DeepestNesting) {
      Fail("Expression too complex");
      return 0;
    }
    ++depth_;
    double value = 0;
    try {
      value = ApplyOperators(Operand(), level);
    } catch (const ArithmeticError& error) {
      Report(error.what());
    }
    --depth_;
    return value;
  }

  double Operand() {
    if (token_.Is == ExpressionToken::Kind::Number) return Checked(e_nxt().Value);
    if (token_.Is == ExpressionToken::Kind::Function) return e_function(e_nxt().Text);
    if (token_.Text == "(") return Parenthesised();
    if (Accept("-")) return -e_prs(NegationLevel);
    if (Accept("not")) return Not(e_prs(NotLevel));
    failed_ = true;
    return 0;
  }

  double ApplyOperators(double value, int level) {
    while (!failed_) {
      const BinaryOperator* next = FindOperator(token_.Text);
      if (next == nullptr || next->Level < level) break;
      e_nxt();
      // One level up for the right operand groups equal operators to the left: in 8-3-2 it stops
      // at the second minus, so 5 comes first, then 3.
      value = next->Apply(value, e_prs(next->Level + 1));
    }
    return value;
  }

  double Parenthesised() {
    e_match("(");
    const double value = e_prs(LoosestLevel);
    e_match(")");
    return value;
  }

  double e_function(std::string_view name) {
    return ApplyFunction(ToLower(name), Parenthesised(), random_);
  }

  /// Moves on, and returns the token that it leaves behind.
  ExpressionToken e_nxt() { return std::exchange(token_, TakeToken(rest_, symbols_)); }

  bool Accept(std::string_view mark) {
    if (token_.Text != mark) return false;
    e_nxt();
    return true;
  }

  void e_match(const std::string& mark) {
    if (token_.Text != mark) Fail("expected " + mark + ", got '" + token_.Text + "'");
    e_nxt();
  }

  /// Whatever goes wrong after a syntax error only follows from it, and is not shown.
  void Report(std::string_view text) {
    if (!failed_ && prompts_ != nullptr) prompts_->Message(AnsiToUtf8(text));
  }

  void Fail(std::string_view text) {
    Report(text);
    failed_ = true;
  }

  std::string_view rest_;
  const CSymbolTable& symbols_;
  Prompts* prompts_;
  RandomNumbers& random_;
  ExpressionToken token_;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace

CEval::CEval(const CSymbolTable& symbols, Prompts& prompts)
    : symbols_(symbols), prompts_(&prompts) {}

double CEval::Calculate(std::string_view expression) {
  double value = 0;
  return Evaluate(expression, value) ? value : 0;
}

bool CEval::Evaluate(std::string_view expression, double& value) {
  // `value` is written even when this returns false.
  return Parser(expression, symbols_, prompts_, random_).Parse(value);
}

}  // namespace quilmar

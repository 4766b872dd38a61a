/*
 * Turns source lines into the tokens of one logical line. `AddLine` strips the continuation mark,
 * finishes a literal left open by the line before, and lets `Dispatch` choose a cutter by the next
 * character; tokens are appended through `Emit`, which also moves `scanPos_`. Comment, literal and
 * pending-name state lasts across continued lines until `Restart` clears it. When the logical line
 * ends, parentheses still open get their extent.
 */
#include "engine/lexer.h"

#include <utility>

#include "platform/text.h"

namespace quilmar {
namespace {

constexpr CharClass TypeSuffixes("#$%&!@");
constexpr CharClass HexDigits("0123456789ABCDEFabcdef");
constexpr CharClass DateChars("0123456789/:- AMP");
constexpr std::size_t None = std::string_view::npos;

// A closing parenthesis counts because a call's result can have members, as in f(x).Name.
bool CanHaveMembers(TokenKind kind) {
  return kind == TokenKind::Word || kind == TokenKind::Bracketed || kind == TokenKind::Member ||
         kind == TokenKind::WithMember || kind == TokenKind::Close;
}

}  // namespace

bool Lexer::AddLine(std::string_view text, LineIndex line) {
  if (!continued_) Restart();
  text_ = TrimRight(text);
  continued_ = syntax_.Continues(text_);
  if (continued_)
    text_ = TrimRight(text_.substr(0, text_.size() - syntax_.ContinuationChar.size()));
  line_ = line;
  scanPos_ = 0;

  // This must come before the loop, which would take the literal's remaining text for code.
  if (inLiteral_) ResumeLiteral();
  while (scanPos_ < text_.size() && !inComment_) Dispatch(text_[scanPos_]);
  if (!continued_) CloseOpenGroups();
  return !continued_;
}

bool Lexer::Flush() {
  CloseOpenGroups();
  // Clearing `continued_` makes the next `AddLine` start afresh.
  return std::exchange(continued_, false);
}

void Lexer::Restart() {
  tokens_.clear();
  if (!joinedLiterals_.empty()) joinedLiterals_.clear();  // Kept elsewhere, they stay.
  inComment_ = inLiteral_ = false;
  nextName_ = TokenKind::Word;
}

void Lexer::Dispatch(char first) {
  if (IsBlank(first)) {
    while (IsBlank(Ahead(0))) ++scanPos_;
    return;
  }
  // Taken after the blanks are skipped, so the dot's effect survives them, but only the very next
  // token gets it.
  const TokenKind nameKind = std::exchange(nextName_, TokenKind::Word);
  if (syntax_.BeginsName(first)) return CutWord(nameKind);
  if (IsDigit(first)) return Number();
  switch (first) {
    case '\'': inComment_ = true; return;
    case '"': return StringLiteral();
    case '[': return Bracket(nameKind);
    case '.':
    case '!': return Dot();
    case '&': return Ampersand();
    case '#': return DateOrSign();
    case ':': return SeparatorOrNamedArgument();
    case ')': return CloseParenthesis();
    case '(':
      // The index is noted before `Emit`, so it is that of the opening parenthesis itself.
      openGroups_.push_back(tokens_.size());
      Emit(TokenKind::Open, 1);
      return;
    case ',': Emit(TokenKind::Comma, 1); return;
    case '=': Emit(TokenKind::Equals, 1); return;
    default: Emit(TokenKind::Other, 1); return;
  }
}

void Lexer::CutWord(TokenKind kind) {
  std::size_t end = scanPos_ + 1;
  while (end < text_.size() && text_[end] != '.' && syntax_.WordCharFlags.Has(text_[end])) ++end;
  Token& word = Emit(kind, end - scanPos_);

  const char next = Ahead(0);
  // In rs!Name the sign leads to a member and is left for `Dot`; in "total! = 1" no name follows,
  // so it is a type suffix.
  const bool isBang = next == '!' && (syntax_.BeginsName(Ahead(1)) || Ahead(1) == '[');
  if (TypeSuffixes.Has(next) && !isBang) {
    word.Suffix = next;
    ++scanPos_;
  }
}

void Lexer::Bracket(TokenKind kind) {
  // Whichever of these characters comes first decides: a quote or another opening bracket before
  // the closing one leaves this bracket a token of its own.
  const std::size_t close = text_.find_first_of("[]\"'", scanPos_ + 1);
  if (close == None || text_[close] != ']' ||
      !syntax_.HasTokens(text_.substr(scanPos_, close - scanPos_))) {
    Emit(TokenKind::Other, 1);
    return;
  }
  // The brackets stay out of the token, so [My Name] gives My Name, with the column of the M.
  // After a dot it keeps the member kind.
  ++scanPos_;
  Emit(kind == TokenKind::Word ? TokenKind::Bracketed : kind, close - scanPos_);
  ++scanPos_;
}

void Lexer::Dot() {
  // A blank before the dot makes the difference: a.b reads b as a member of a, while "a .b" makes
  // it a `WithMember`. The dot itself leaves no token.
  const bool attached = scanPos_ > 0 && !IsBlank(text_[scanPos_ - 1]) && !tokens_.empty() &&
                        CanHaveMembers(tokens_.back().Kind);
  nextName_ = attached ? TokenKind::Member : TokenKind::WithMember;
  ++scanPos_;
}

void Lexer::Ampersand() {
  std::size_t length = 2;
  while (HexDigits.Has(Ahead(length))) ++length;
  // &HFF is a number, but in &Hello the run stops after the e at a word character, so the sign
  // stands alone and Hello is cut as a word.
  const bool isNumber = (Ahead(1) == 'H' || Ahead(1) == 'O') && length > 2 &&
                        !syntax_.WordCharFlags.Has(Ahead(length));
  if (isNumber) {
    Emit(TokenKind::Literal, length);
  } else {
    Emit(TokenKind::Other, 1);
  }
}

void Lexer::StringLiteral() {
  if (const std::size_t close = ClosingQuote(scanPos_ + 1); close != None) {
    Emit(TokenKind::Literal, close + 1 - scanPos_);
  } else if (continued_) {
    // No token is made yet; `ResumeLiteral` emits it once the closing quote turns up.
    literals_->emplace_back(text_.substr(scanPos_));
    inLiteral_ = true;
    scanPos_ = text_.size();
  } else {
    Emit(TokenKind::Other, 1);
  }
}

void Lexer::ResumeLiteral() {
  const std::size_t start = text_.size() - TrimLeft(text_).size();
  const std::size_t close = ClosingQuote(start);
  std::string& literal = literals_->back();
  if (close != None) {
    scanPos_ = start;
    Token& token = Emit(TokenKind::Literal, close + 1 - start);
    // The view is taken after the append, which may move the string's characters. The token's line
    // and column are those of the last piece.
    token.Text = literal.append(token.Text);
    inLiteral_ = false;
  } else if (continued_) {
    literal += text_.substr(start);
    scanPos_ = text_.size();
  }
}

void Lexer::Number() {
  // The letters of 1.5E10 belong to the number.
  std::size_t length = 1;
  while (IsDigit(Ahead(length)) || Ahead(length) == '.' || Letters.Has(Ahead(length))) ++length;
  Emit(TokenKind::Other, length);
}

void Lexer::DateOrSign() {
  // The colons of #1/1/2000 8:30:00 AM# separate no statements.
  std::size_t length = 1;
  while (DateChars.Has(Ahead(length))) ++length;
  // In "Print #1, x" the run ends at the comma instead of a second #, so only the sign is taken.
  Emit(TokenKind::Other, IsDigit(Ahead(1)) && Ahead(length) == '#' ? length + 1 : 1);
}

void Lexer::SeparatorOrNamedArgument() {
  if (Ahead(1) == '=') {
    Emit(TokenKind::NamedArgument, 2);
  } else {
    // A colon ends the statement, so open groups end before it and do not count it.
    CloseOpenGroups();
    Emit(TokenKind::Colon, 1);
  }
}

void Lexer::CloseParenthesis() {
  if (!openGroups_.empty()) {
    // Counted before the closing token is added: in f(a, b) the parenthesis is token 1 and five
    // tokens exist, so 5 - 1 - 1 = 3 are enclosed.
    tokens_[openGroups_.back()].Enclosed =
        static_cast<int>(tokens_.size() - openGroups_.back() - 1);
    openGroups_.pop_back();
  }
  Emit(TokenKind::Close, 1);
}

void Lexer::CloseOpenGroups() {
  for (const std::size_t open : openGroups_) {
    tokens_[open].Enclosed = static_cast<int>(tokens_.size() - open - 1);
  }
  openGroups_.clear();
}

Token& Lexer::Emit(TokenKind kind, std::size_t length) {
  // The reference holds only until the next `Emit`, which may move the vector's elements.
  Token& token = tokens_.emplace_back();
  token.Text = text_.substr(scanPos_, length);
  token.Line = line_;
  token.Column = static_cast<int>(scanPos_);
  token.Kind = kind;
  scanPos_ += length;
  return token;
}

char Lexer::Ahead(std::size_t distance) const {
  return scanPos_ + distance < text_.size() ? text_[scanPos_ + distance] : '\0';
}

std::size_t Lexer::ClosingQuote(std::size_t from) const {
  std::size_t quote = text_.find('"', from);
  // A doubled quote stands for a quote within the literal: in a""b" the search skips the pair at 1
  // and finds the end at 4.
  while (quote != None && text_.substr(quote).starts_with("\"\""))
    quote = text_.find('"', quote + 2);
  return quote;
}

}  // namespace quilmar

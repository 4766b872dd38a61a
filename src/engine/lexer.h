/// Cuts a line, together with the lines that continue it, into tokens.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/syntax.h"
#include "engine/token.h"

namespace quilmar {

/// Comments and continuation marks leave no tokens, so a statement reads the same however it is
/// spread over lines. The tokens point into the lines they came from.
class Lexer {
 public:
  explicit Lexer(const LanguageSyntax& syntax) : syntax_(syntax), literals_(&joinedLiterals_) {}

  /// Puts the texts of literals that were joined from several lines into `literals`, which keeps
  /// them for as long as it lives, so that the tokens of every logical line stay valid.
  Lexer(const LanguageSyntax& syntax, std::deque<std::string>* literals)
      : syntax_(syntax), literals_(literals) {}

  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  /// Takes in one more line, and tells whether that completes the logical line. The line after a
  /// complete one starts afresh.
  bool AddLine(std::string_view text, LineIndex line);

  /// Ends a logical line whose continuation never came; false when there is none.
  bool Flush();

  /// The tokens of the logical line that was last completed.
  TokenCursor Tokens() const { return TokenCursor(tokens_); }
  std::span<const Token> LineTokens() const { return tokens_; }

 private:
  void Restart();
  void Dispatch(char first);
  void CutWord(TokenKind kind);
  void Bracket(TokenKind kind);
  void Dot();
  void Ampersand();
  void StringLiteral();
  void ResumeLiteral();
  void Number();
  void DateOrSign();
  void SeparatorOrNamedArgument();
  void CloseParenthesis();
  void CloseOpenGroups();

  Token& Emit(TokenKind kind, std::size_t length);
  char Ahead(std::size_t distance) const;
  std::size_t ClosingQuote(std::size_t from) const;

  const LanguageSyntax& syntax_;
  std::vector<Token> tokens_;
  /// Where the unclosed parentheses stand in `tokens_`.
  std::vector<std::size_t> openGroups_;
  /// The texts of literals that were put together from several lines, for the line being read.
  std::deque<std::string> joinedLiterals_;
  /// Where those texts go.
  std::deque<std::string>* literals_;

  std::string_view text_;
  std::size_t scanPos_ = 0;
  LineIndex line_ = 0;
  bool continued_ = false;
  bool inComment_ = false;
  bool inLiteral_ = false;
  /// What the dot before it makes of the next name.
  TokenKind nextName_ = TokenKind::Word;
};

}  // namespace quilmar

/// The pieces that a statement is cut into, and a cursor for reading them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/ids.h"

namespace quilmar {

enum class TokenKind : std::uint8_t {
  Word,
  Bracketed,      ///< [name], which is never a keyword.
  Member,         ///< The b of a.b, a(1).b and a!b.
  WithMember,     ///< The b of .b, whose owner a With statement names.
  Literal,        ///< A string, or a hexadecimal or octal number.
  Open,           ///< (
  Close,          ///< )
  Comma,          ///< ,
  Colon,          ///< :
  NamedArgument,  ///< :=
  Equals,         ///< =
  Other,          ///< A number, a date or an operator.
  End,            ///< What a cursor shows beyond its last token.
};

struct Token {
  /// A name stands here without its dot, its brackets and its type suffix.
  std::string_view Text;
  LineIndex Line = 0;
  /// From 0.
  int Column = 0;
  /// For an opening parenthesis, the number of tokens between it and its partner.
  int Enclosed = 0;
  TokenKind Kind = TokenKind::End;
  /// One of "#$%&!@" behind a name, or 0.
  char Suffix = 0;
  /// Where the keyword table has looked at a whole logical line: the tokens from here to its end,
  /// this one included, and the words of the keyword that they begin with, 0 for none. A lexer
  /// leaves 0 tokens.
  std::uint16_t ToLineEnd = 0;
  std::uint8_t KeywordWords = 0;
  /// Whether `Hash` and `Spelling` are those of `Text`, as a reader works them out once for the
  /// tables to look up.
  bool Hashed = false;
  KeywordRow Keyword{};
  /// The text's `NameIndex::HashOf`, by which the keyword table, the elements and the names
  /// are all looked up.
  std::uint32_t Hash = 0;
  /// The number of the token's text among the different texts of its module's tokens.
  std::uint32_t Spelling = 0;

  /// Gives the token another text, whose hash is not known.
  void Rename(std::string_view text) {
    Text = text;
    Hashed = false;
  }
};

/// A text that tokens of a module have, and its hash.
struct Spelling {
  std::string_view Text;
  /// Its `NameIndex::HashOf`, which the same word in any letter case shares.
  std::uint32_t Hash = 0;
};

/// The tokens that are still to be read. Copy it to look ahead.
class TokenCursor {
 public:
  TokenCursor() = default;
  explicit TokenCursor(std::span<const Token> tokens) : rest_(tokens) {}

  bool AtEnd() const { return rest_.empty(); }
  std::size_t Size() const { return rest_.size(); }
  /// Where the tokens still to be read begin, which tells two cursors over one line apart.
  const Token* Position() const { return rest_.data(); }

  const Token& Peek(std::size_t ahead = 0) const {
    return ahead < rest_.size() ? rest_[ahead] : EndToken;
  }

  bool At(TokenKind kind, std::size_t ahead = 0) const { return Peek(ahead).Kind == kind; }

  /// Whether an unqualified name, or a keyword, stands there.
  bool AtWord(std::size_t ahead = 0) const {
    return At(TokenKind::Word, ahead) || At(TokenKind::Bracketed, ahead);
  }

  const Token& Take() {
    const Token& token = Peek();
    Skip(1);
    return token;
  }

  bool TakeIf(TokenKind kind) {
    if (!At(kind)) return false;
    Skip(1);
    return true;
  }

  void Skip(std::size_t count) { rest_ = rest_.subspan(std::min(count, rest_.size())); }

  /// At an opening parenthesis: takes the whole group and returns what is inside it.
  TokenCursor TakeGroup() {
    const auto enclosed = static_cast<std::size_t>(Take().Enclosed);
    const TokenCursor inside(rest_.first(std::min(enclosed, rest_.size())));
    Skip(enclosed);
    TakeIf(TokenKind::Close);
    return inside;
  }

  /// Passes over the groups behind a name, as in a(1)(2).
  void SkipArguments() {
    while (At(TokenKind::Open)) TakeGroup();
  }

  /// Takes everything before the first place outside parentheses at which `stop` holds.
  template <typename Predicate>
  TokenCursor TakeBefore(Predicate stop) {
    const std::span<const Token> all = rest_;
    while (!AtEnd() && !stop(*this)) Skip(1 + Peek().Enclosed);
    return TokenCursor(all.first(all.size() - rest_.size()));
  }

  /// Takes everything up to the next `separator` outside parentheses, and the separator with it.
  TokenCursor TakeUntil(TokenKind separator) {
    const TokenCursor taken = TakeBefore([=](const TokenCursor& at) { return at.At(separator); });
    Skip(1);
    return taken;
  }

 private:
  static constexpr Token EndToken{};

  std::span<const Token> rest_;
};

}  // namespace quilmar

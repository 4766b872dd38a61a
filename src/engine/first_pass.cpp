/*
 * Collects a module's declared names that are spelled like keywords, in the order met. Search
 * joins continued lines into whole statements, Examine tells headers from enumeration lines, and
 * Note records a name if it matches a keyword. An open enumeration is carried from one statement
 * to the next, so lines have to come in source order.
 */
#include "engine/first_pass.h"

#include "engine/lexer.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// Private variables and constants stand before their uses, so the parse pass meets them in time.
constexpr std::string_view EarlyCodes = "#!K$E";

class BorrowedKeywordFinder {
 public:
  BorrowedKeywordFinder(const KeywordTable& keywords, const LanguageSyntax& syntax)
      : keywords_(keywords), lexer_(syntax) {}

  std::vector<BorrowedKeyword> Search(std::string_view text) {
    while (!text.empty()) {
      std::string_view line = TakeLine(text);
      // The first word alone spares the lexer the lines that begin no phrase with an early code.
      // Inside an enumeration the test is off, because a member may begin with any word.
      if (enum_ == nullptr && !keywords_.BeginsPhrase(FirstWord(line), EarlyCodes)) continue;
      while (!lexer_.AddLine(line, 0)) line = TakeLine(text);
      Examine(lexer_.Tokens());
    }
    // A member would be copied on return, so it is moved out, which leaves the finder spent.
    return std::move(found_);
  }

 private:
  static std::string_view FirstWord(std::string_view line) {
    line = TrimLeft(line);
    std::size_t length = 0;
    while (length < line.size() && Letters.Has(line[length])) ++length;
    return line.substr(0, length);
  }

  void Examine(TokenCursor tokens) {
    const std::optional<KeywordMatch> match = keywords_.Match(tokens);
    // This also drops enumeration members that begin with no keyword, as they borrow none; Left =
    // 1 matches and goes on to Note.
    if (!match) return;
    const Keyword& keyword = keywords_[match->Row];
    if (enum_ != nullptr) {
      if (keyword.Meaning == Meaning::EndEnum) {
        enum_ = nullptr;
      } else {
        Note(tokens, *enum_);
      }
    } else if (keyword.Code == Code::Enum) {
      enum_ = &keyword;
    } else if (Contains(EarlyCodes, Letter(keyword.Code))) {
      tokens.Skip(match->Words);
      while (!tokens.AtEnd()) Note(tokens.TakeUntil(TokenKind::Comma), keyword);
    }
  }

  void Note(const TokenCursor& name, const Keyword& header) {
    const std::optional<KeywordMatch> match = keywords_.Match(name);
    if (!match || keywords_[match->Row].Meaning == Meaning::WithEvents) return;
    found_.push_back({std::string(name.Peek().Text), header.IsPublic(), header.Code == Code::Enum});
  }

  const KeywordTable& keywords_;
  Lexer lexer_;
  /// The header of the enumeration that is being read.
  const Keyword* enum_ = nullptr;
  std::vector<BorrowedKeyword> found_;
};

}  // namespace

std::vector<BorrowedKeyword> FirstPass(std::string_view text, const KeywordTable& keywords,
                                       const LanguageSyntax& syntax) {
  return BorrowedKeywordFinder(keywords, syntax).Search(text);
}

}  // namespace quilmar

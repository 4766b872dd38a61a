/*
 * Splits a file into physical lines and joins them into logical lines, whose statements are told
 * apart by their first keywords. `Conditions` sees the lines in order and says which are
 * directives and which are active; the others go to the lexer until it reports a complete logical
 * line. `EndLogicalLine` then cuts the tokens at colons, and `Add` stamps each statement with the
 * lines, branch and block that hold at that moment.
 */
#include "cleanup/outline.h"

#include <optional>
#include <utility>

#include "core/evaluator.h"
#include "engine/conditions.h"
#include "engine/lexer.h"
#include "engine/statement_scanner.h"
#include "platform/text.h"

namespace quilmar {
namespace {

bool IsWord(const Token& token, std::string_view word) {
  return token.Kind == TokenKind::Word && EqualsNoCase(token.Text, word);
}

StatementName NameOf(const Token& token) { return {token.Text, token.Line}; }

/// The kind of a statement in which a name follows `keyword`.
StatementKind KindOf(const Keyword& keyword) {
  if (keyword.Meaning == Meaning::Attribute) return StatementKind::Attribute;
  switch (keyword.Code) {
    case Code::Routine: return StatementKind::Routine;
    case Code::Type: return StatementKind::Type;
    case Code::Enum: return StatementKind::Enum;
    case Code::External: return StatementKind::External;
    case Code::PublicConstant:
    case Code::PrivateConstant: return StatementKind::Constant;
    case Code::PublicData:
    case Code::PrivateData: return StatementKind::Variable;
    default: return StatementKind::Other;
  }
}

/// `rest` is what follows the statement's first keyword.
Statement KeywordStatement(const Keyword& keyword, TokenCursor rest) {
  if (keyword.Meaning == Meaning::EndType) return {StatementKind::EndType};
  // "End Enum" does not close a routine. With no name behind it, it becomes Other below.
  if (keyword.Code == Code::EndOfBlock && keyword.Meaning != Meaning::EndEnum) {
    return {StatementKind::EndRoutine};
  }
  // A type's members may be spelled like keywords: "Type As Long".
  if (!rest.AtWord() || IsWord(rest.Peek(), "As")) return {};

  Statement statement{KindOf(keyword)};
  do {
    statement.Names.push_back(NameOf(rest.Peek()));
    // "Const A = 1, B = 2" yields A and B; any other kind keeps just its first name.
    rest.TakeUntil(TokenKind::Comma);
  } while (statement.Kind == StatementKind::Constant && !rest.AtEnd());
  return statement;
}

/// The tokens before a "Rem".
std::vector<Token> CodeTokens(TokenCursor tokens) {
  // Colons in a remark must not start new statements, so the cut comes before the line is split.
  std::vector<Token> code;
  while (!tokens.AtEnd() && !IsWord(tokens.Peek(), "Rem")) code.push_back(tokens.Take());
  return code;
}

class OutlineReader {
 public:
  explicit OutlineReader(const RunTables& run)
      : keywords_(run.TranslateTable), conditions_(run.Switches, run.Syntax), lexer_(run.Syntax) {}

  // The outline is moved out, so a reader serves for one file; `&&` restricts the call to a
  // temporary.
  Outline Read(std::string_view bytes) && {
    while (!bytes.empty()) {
      const std::string_view before = bytes;
      const std::string_view text = TakeLine(bytes);
      // The line end is what `TakeLine` consumed beyond the text. For "ab\r\ncd", 6 bytes less the
      // 2 that remain and the 2 of text leave the 2 of CR LF.
      AddLine({text, before.substr(text.size(), before.size() - bytes.size() - text.size())});
    }
    BreakOff();
    return std::move(outline_);
  }

 private:
  int LineCount() const { return static_cast<int>(outline_.Lines.size()); }

  void AddLine(SourceLine line) {
    const LineKind kind = conditions_.Classify(line.Text);
    line.Directive = kind == LineKind::Directive;
    // This has to precede the directive's entry in `Lines`, or the broken statement's range would
    // include the directive.
    if (line.Directive) BreakOff();
    outline_.Lines.push_back(line);

    if (line.Directive) {
      // Only a newly opened block adds a number; existing entries keep theirs, and a closed block
      // drops off. Going from depth 1 to 2 with a count of 5 turns {3} into {3, 5}.
      blocks_.resize(conditions_.CondDepth(), conditions_.ConditionCount());
      firstLine_ = LineCount();
      return;
    }
    // A directive ends any open logical line, so all physical lines of one statement have the same
    // value here.
    active_ = kind == LineKind::Active;
    if (lexer_.AddLine(line.Text, LineCount() - 1)) EndLogicalLine();
  }

  void BreakOff() {
    if (!lexer_.Flush()) return;
    // Remembers where the new statements begin, so that all those on the broken line are marked,
    // and none before it.
    std::size_t index = outline_.Statements.size();
    EndLogicalLine();
    for (; index < outline_.Statements.size(); ++index) outline_.Statements[index].BrokenOff = true;
  }

  void EndLogicalLine() {
    const std::vector<Token> code = CodeTokens(lexer_.Tokens());
    TokenCursor tokens(code);
    const bool numbered = tokens.At(TokenKind::Other) && IsDigit(tokens.Peek().Text.front());
    if (numbered) {
      tokens.Skip(1);
      // The number becomes a statement of kind Other, which keeps its line occupied. A definition
      // behind it is then not removed along with the number.
      Add({});
    } else if (BeginsWithLabel(tokens)) {
      Add({StatementKind::Label, {NameOf(tokens.Take())}});
    }
    while (!tokens.AtEnd()) {
      if (!tokens.TakeIf(TokenKind::Colon)) Add(TakeStatement(tokens));
    }
    firstLine_ = LineCount();
  }

  Statement TakeStatement(TokenCursor& line) const {
    // Looked up before the tokens are taken. In "Done: Tidy: Exit Sub", Done is already a label
    // and Tidy is the lone word.
    const bool loneWord = line.At(TokenKind::Word) && line.At(TokenKind::Colon, 1);
    TokenCursor tokens = line.TakeUntil(TokenKind::Colon);
    if (loneWord) return {StatementKind::LoneWord};
    const std::optional<KeywordMatch> match = keywords_.Match(tokens);
    if (!match) return {};
    tokens.Skip(match->Words);
    return KeywordStatement(keywords_[match->Row], tokens);
  }

  void Add(Statement statement) {
    statement.Lines = {firstLine_, LineCount()};
    statement.Active = active_;
    statement.Block = blocks_.empty() ? 0 : blocks_.back();
    outline_.Statements.push_back(std::move(statement));
  }

  const KeywordTable& keywords_;
  /// Silent, since the run has already told the user about any faulty condition.
  Conditions conditions_;
  Lexer lexer_;
  Outline outline_;

  /// The numbers of the open #If blocks.
  std::vector<int> blocks_;
  // The logical line that is being read.
  int firstLine_ = 0;
  bool active_ = true;
};

}  // namespace

Outline ReadOutline(std::string_view bytes, const RunTables& run) {
  return OutlineReader(run).Read(bytes);
}

}  // namespace quilmar

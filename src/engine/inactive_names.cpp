/*
 * Turns the lines of false #If branches into notes of the names they use. AddLine cuts a finished
 * line into statements, Statement passes over what is being declared, and the remaining words
 * reach Note. Where a note belongs may become clear only later, so Enter and EndBranch go back and
 * amend notes already written. The caller therefore has to report lines and branch ends in source
 * order.
 */
#include "engine/inactive_names.h"

#include "platform/text.h"

namespace quilmar {
namespace {

bool IsWordToken(const Token& token) {
  return token.Kind == TokenKind::Word || token.Kind == TokenKind::Bracketed;
}

bool IsModifier(std::string_view word) {
  for (const char* modifier : {"Optional", "ByVal", "ByRef", "ParamArray", "WithEvents"}) {
    if (EqualsNoCase(word, modifier)) return true;
  }
  return false;
}

/// Passes over the modifiers before a declared name, and over the name.
void SkipDeclaredName(TokenCursor& tokens) {
  while (tokens.AtWord() && IsModifier(tokens.Peek().Text)) tokens.Skip(1);
  if (IsWordToken(tokens.Peek())) tokens.Skip(1);
}

}  // namespace

void InactiveNames::AddLine(std::string_view text, std::optional<LineIndex> listed,
                            LineIndex anchor, ModuleIndex module, int depth) {
  listed_ = listed;
  anchor_ = anchor;
  module_ = module;
  depth_ = depth;
  // The lexer holds back a line that continues, so a statement over several lines takes the place
  // and depth given with its last one.
  if (!lexer_.AddLine(text, listed.value_or(anchor))) return;
  TokenCursor tokens = lexer_.Tokens();
  while (!tokens.AtEnd()) {
    if (!tokens.TakeIf(TokenKind::Colon)) Statement(tokens.TakeUntil(TokenKind::Colon));
  }
}

void InactiveNames::EndBranch(int depth, bool blockEnds, LineIndex next) {
  // A routine begun in an outer branch has a smaller depth and outlasts the end of a nested one.
  if (routine_ != Routine::Enclosing && routineDepth_ >= depth) {
    for (const std::size_t note : ownRoutine_) goingOn_.emplace_back(note, depth);
    ownRoutine_.clear();
    routine_ = Routine::Enclosing;
  }
  if (!blockEnds) return;
  std::erase_if(goingOn_, [&](const std::pair<std::size_t, int>& waiting) {
    if (waiting.second < depth) return false;
    notes_[waiting.first].Anchor = next;
    return true;
  });
}

void InactiveNames::Enter(Routine routine) {
  // Only the first change counts: a routine that ends and another that begins in one branch keep
  // the depth at which the enclosing one was left.
  if (routine_ == Routine::Enclosing) routineDepth_ = depth_;
  routine_ = routine;
  if (routine == Routine::Own) return;
  // The routine has ended within its branch, so this build has no routine whose scope its names
  // could share.
  for (const std::size_t note : ownRoutine_) notes_[note].AtModuleLevel = true;
  ownRoutine_.clear();
}

void InactiveNames::Statement(TokenCursor tokens) {
  const std::optional<KeywordMatch> match = keywords_.Match(tokens);
  if (!match) {
    if (inBlock_) SkipDeclaredName(tokens);
    return Uses(tokens);
  }
  const Keyword& keyword = keywords_[match->Row];
  if (keyword.Meaning == Meaning::EndType || keyword.Meaning == Meaning::EndEnum) {
    inBlock_ = false;
    return;
  }
  if (keyword.Code == Code::EndOfBlock) return Enter(Routine::None);
  // The cursor still stands at the keyword, so the keyword's own words are noted like names.
  if (keyword.LeftSide || !IsDefinitionCode(keyword.Code)) return Uses(tokens);

  tokens.Skip(match->Words);
  switch (keyword.Code) {
    case Code::Type:
    case Code::Enum:
      inBlock_ = true;
      SkipDeclaredName(tokens);
      return Uses(tokens);
    case Code::Routine:
    case Code::External:
    case Code::Other:
      if (keyword.Code == Code::Routine) Enter(Routine::Own);
      if (keyword.Code == Code::Other && !EndsWithNoCase(keyword.Text, "EVENT")) break;
      SkipDeclaredName(tokens);
      // Lib and Alias are followed by strings only.
      while (!tokens.AtEnd() && !tokens.At(TokenKind::Open)) Note(tokens.Take());
      if (tokens.At(TokenKind::Open)) Declarators(tokens.TakeGroup());
      return Uses(tokens);
    default: break;
  }
  Declarators(tokens);
}

// For a As Foo, b the words As and Foo are noted, while a and b are passed over as declared.
void InactiveNames::Declarators(TokenCursor tokens) {
  while (!tokens.AtEnd()) {
    TokenCursor declarator = tokens.TakeUntil(TokenKind::Comma);
    SkipDeclaredName(declarator);
    Uses(declarator);
  }
}

void InactiveNames::Uses(TokenCursor tokens) {
  for (; !tokens.AtEnd(); tokens.Skip(1)) Note(tokens.Peek());
}

void InactiveNames::Note(const Token& token) {
  const bool isMember = token.Kind == TokenKind::Member || token.Kind == TokenKind::WithMember;
  if (!isMember && !IsWordToken(token)) return;
  notes_.push_back(
      {std::string(token.Text), isMember, listed_, anchor_, module_, routine_ == Routine::None});
  // An index is kept because notes_ may move its records as it grows; it stays right only while
  // nothing is removed before it.
  if (routine_ == Routine::Own) ownRoutine_.push_back(notes_.size() - 1);
}

}  // namespace quilmar

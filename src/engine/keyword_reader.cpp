#include "engine/keyword_reader.h"

#include <algorithm>

namespace quilmar {
namespace {

bool Holds(const std::vector<KeywordRow>& rows, KeywordRow row) {
  return std::ranges::find(rows, row) != rows.end();
}

/// The words that give a statement its shape cannot be borrowed.
bool CanBeBorrowed(const Keyword& keyword) {
  if (keyword.Meaning == Meaning::CreateObject) return true;
  return keyword.Meaning == Meaning::None &&
         (keyword.Code == Code::Tracked || keyword.Code == Code::Ignored);
}

}  // namespace

KeywordReader::KeywordReader(RunTables& tables, PassTrace& trace,
                             const std::vector<ModuleNotes>& modules)
    : tables_(tables), trace_(trace) {
  for (const ModuleNotes& module : modules) {
    for (const BorrowedKeyword& keyword : module.BorrowedKeywords) {
      const bool everywhere = keyword.IsPublic && (module.IsStandard || keyword.IsEnumMember);
      if (everywhere) Borrow(keyword.Name, inProject_);
    }
  }
}

void KeywordReader::BeginModule(const ModuleNotes& module) {
  inModule_ = inProject_;
  inRoutine_.clear();
  for (const BorrowedKeyword& keyword : module.BorrowedKeywords) Borrow(keyword.Name, inModule_);
}

std::optional<KeywordMatch> KeywordReader::Peek(const TokenCursor& tokens) const {
  const std::optional<KeywordMatch> match = PeekAny(tokens);
  if (match && (Holds(inModule_, match->Row) || Holds(inRoutine_, match->Row))) return std::nullopt;
  return match;
}

Context KeywordReader::Take(TokenCursor& tokens, KeywordMatch match) {
  const Keyword& keyword = (*this)[match];
  const LineIndex line = tokens.Peek().Line;
  tokens.Skip(match.Words);
  trace_.TraceStep = "Proceed";
  if (keyword.Code == Code::Ignored) return {};

  trace_.PrevKeyword = keyword.Text;
  if (keyword.Meaning != Meaning::As && keyword.Meaning != Meaning::Then) {
    NoteKeywordLine(match.Row, line);
  }
  return Context::Keyword(match.Row);
}

void KeywordReader::Borrow(std::string_view name, Borrowed& list) const {
  const Token word{.Text = name, .Kind = TokenKind::Word};
  const std::optional<KeywordMatch> match = PeekAny(TokenCursor({&word, 1}));
  if (match && CanBeBorrowed((*this)[*match]) && !Holds(list, match->Row)) {
    list.push_back(match->Row);
  }
}

}  // namespace quilmar

/*
 * Decides whether a word is a keyword or a name that the program has borrowed, and logs the
 * keywords taken. BorrowedInProject gathers the list that reaches every module; BeginModule starts
 * from it and adds the module's own names, and routine names go to a separate list. Peek consults
 * both lists, and its match is then handed to Take with the same cursor.
 */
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

void BorrowInto(const KeywordTable& table, std::string_view name, std::vector<KeywordRow>& list) {
  // A cursor over this single token can match only keywords of one word, so no longer phrase is
  // ever borrowed.
  const Token word{.Text = name, .Kind = TokenKind::Word};
  const std::optional<KeywordMatch> match = table.Match(TokenCursor({&word, 1}));
  if (match && CanBeBorrowed(table[match->Row]) && !Holds(list, match->Row)) {
    list.push_back(match->Row);
  }
}

}  // namespace

KeywordReader::KeywordReader(const KeywordTable& table, const std::vector<KeywordRow>& inProject,
                             PassTrace& trace, std::vector<KeywordUse>& uses)
    : table_(table), trace_(trace), uses_(uses), inProject_(inProject) {}

void KeywordReader::BeginModule(const ModuleNotes& module) {
  inModule_ = inProject_;
  inRoutine_.clear();
  for (const BorrowedKeyword& keyword : module.BorrowedKeywords) Borrow(keyword.Name, inModule_);
}

std::optional<KeywordMatch> KeywordReader::Peek(const TokenCursor& tokens) const {
  const std::optional<KeywordMatch> match = PeekAny(tokens);
  // Rows are compared, not words: borrowing a word leaves the longer phrases that begin with it in
  // force, as they have rows of their own.
  if (match && (Holds(inModule_, match->Row) || Holds(inRoutine_, match->Row))) return std::nullopt;
  return match;
}

Context KeywordReader::Take(TokenCursor& tokens, KeywordMatch match) {
  const Keyword& keyword = (*this)[match];
  // The line is read before the skip, after which the cursor may stand at its end.
  const LineIndex line = tokens.Peek().Line;
  tokens.Skip(match.Words);
  trace_.TraceStep = "Proceed";
  // An ignored keyword is taken off the cursor but leaves the last keyword as it was.
  if (keyword.Code == Code::Ignored) return {};

  trace_.PrevKeyword = keyword.Text;
  lastKeyword_ = match.Row;
  // These two stand inside a statement that another word governs, so they give a context but no
  // entry in the uses.
  if (keyword.Meaning != Meaning::As && keyword.Meaning != Meaning::Then) {
    NoteKeywordLine(match.Row, line);
  }
  return Context::Keyword(match.Row);
}

void KeywordReader::Borrow(std::string_view name, Borrowed& list) const {
  BorrowInto(table_, name, list);
}

std::vector<KeywordRow> BorrowedInProject(const KeywordTable& table,
                                          const std::vector<ModuleNotes>& modules) {
  std::vector<KeywordRow> borrowed;
  for (const ModuleNotes& module : modules) {
    for (const BorrowedKeyword& keyword : module.BorrowedKeywords) {
      // A public routine of a class module stays out, while a public enumeration's member counts
      // from any module.
      const bool everywhere = keyword.IsPublic && (module.IsStandard || keyword.IsEnumMember);
      if (everywhere) BorrowInto(table, keyword.Name, borrowed);
    }
  }
  return borrowed;
}

}  // namespace quilmar

/// Tells keywords from the names in one module, and keeps the lists of their uses.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/pass_notes.h"
#include "engine/pass_trace.h"
#include "engine/run_tables.h"
#include "engine/token.h"

namespace quilmar {

/// Few of the language's words are reserved: where a program defines Name, Left or Timer for
/// itself, the word is a name for as far as that definition reaches.
class KeywordReader {
 public:
  KeywordReader(RunTables& tables, PassTrace& trace, const std::vector<ModuleNotes>& modules);

  /// Forgets the names of the module before.
  void BeginModule(const ModuleNotes& module);
  /// Forgets the names of the routine before.
  void BeginRoutine() { inRoutine_.clear(); }

  void BorrowForModule(std::string_view name) { Borrow(name, inModule_); }
  void BorrowForRoutine(std::string_view name) { Borrow(name, inRoutine_); }

  const Keyword& operator[](KeywordMatch match) const { return tables_.TranslateTable[match.Row]; }

  /// The keyword that `tokens` begin with, unless the program has borrowed it.
  std::optional<KeywordMatch> Peek(const TokenCursor& tokens) const;

  /// The same, borrowed or not.
  std::optional<KeywordMatch> PeekAny(const TokenCursor& tokens) const {
    return tables_.TranslateTable.Match(tokens);
  }

  /// Takes the keyword off `tokens` and returns the context it gives, none if it is ignored.
  Context Take(TokenCursor& tokens, KeywordMatch match);

  void NoteKeywordLine(KeywordRow row, LineIndex line) { tables_.KeyUsage[row].push_back(line); }

 private:
  /// Few programs borrow more than a handful, so a plain list is the quickest.
  using Borrowed = std::vector<KeywordRow>;

  void Borrow(std::string_view name, Borrowed& list) const;

  RunTables& tables_;
  PassTrace& trace_;
  Borrowed inProject_;
  Borrowed inModule_;
  Borrowed inRoutine_;
};

}  // namespace quilmar

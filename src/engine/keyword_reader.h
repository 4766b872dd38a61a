/// Tells keywords from the names in one module, and keeps the lists of their uses.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/keyword_table.h"
#include "engine/module_scan.h"
#include "engine/pass_notes.h"
#include "engine/pass_trace.h"
#include "engine/token.h"

namespace quilmar {

/// Few of the language's words are reserved: where a program defines Name, Left or Timer for
/// itself, the word is a name for as far as that definition reaches.
class KeywordReader {
 public:
  /// `inProject` are the keywords that the whole project borrows; each line on which a keyword
  /// governs a statement goes to `uses`.
  KeywordReader(const KeywordTable& table, const std::vector<KeywordRow>& inProject,
                PassTrace& trace, std::vector<KeywordUse>& uses);

  /// Forgets the names of the module before.
  void BeginModule(const ModuleNotes& module);
  /// Forgets the names of the routine before.
  void BeginRoutine() { inRoutine_.clear(); }

  void BorrowForModule(std::string_view name) { Borrow(name, inModule_); }
  void BorrowForRoutine(std::string_view name) { Borrow(name, inRoutine_); }

  const Keyword& operator[](KeywordMatch match) const { return table_[match.Row]; }

  /// The keyword that `tokens` begin with, unless the program has borrowed it.
  std::optional<KeywordMatch> Peek(const TokenCursor& tokens) const;

  /// The same, borrowed or not.
  std::optional<KeywordMatch> PeekAny(const TokenCursor& tokens) const {
    return table_.Match(tokens);
  }

  /// Takes the keyword off `tokens` and returns the context it gives, none if it is ignored.
  Context Take(TokenCursor& tokens, KeywordMatch match);

  void NoteKeywordLine(KeywordRow row, LineIndex line) { uses_.push_back({row, line}); }

  /// The keyword that the trace names as taken last, where one has been taken since the last
  /// call.
  std::optional<KeywordRow> TakeLastKeyword() { return std::exchange(lastKeyword_, std::nullopt); }

 private:
  /// Few programs borrow more than a handful, so a plain list is the quickest.
  using Borrowed = std::vector<KeywordRow>;

  void Borrow(std::string_view name, Borrowed& list) const;

  const KeywordTable& table_;
  PassTrace& trace_;
  std::vector<KeywordUse>& uses_;
  std::optional<KeywordRow> lastKeyword_;
  const Borrowed& inProject_;
  Borrowed inModule_;
  Borrowed inRoutine_;
};

/// The keywords that names of the whole project borrow: those of public names in standard
/// modules, and of public members of enumerations.
std::vector<KeywordRow> BorrowedInProject(const KeywordTable& table,
                                          const std::vector<ModuleNotes>& modules);

}  // namespace quilmar

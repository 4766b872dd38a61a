/// The names that code under a false #If mentions, which another build of the same source compiles.
#pragma once

#include <optional>
#include <string_view>

#include "engine/keyword_table.h"
#include "engine/lexer.h"
#include "engine/pass_notes.h"

namespace quilmar {

/// Such code is not parsed, since it need not even be valid for this build. Its words are only
/// noted, apart from the names that it declares: the other branch's twin of a declaration does not
/// use it.
class InactiveNames {
 public:
  InactiveNames(const KeywordTable& keywords, const LanguageSyntax& syntax,
                std::vector<InactiveName>& notes)
      : keywords_(keywords), lexer_(syntax), notes_(notes) {}

  /// `listed` is the line's place in the listing, where it has one; `anchor` is a listed line of
  /// the same module and routine, for its scope.
  void AddLine(std::string_view text, std::optional<LineIndex> listed, LineIndex anchor,
               ModuleIndex module);

 private:
  void Statement(TokenCursor tokens);
  void Declarators(TokenCursor tokens);
  /// Notes every name from `tokens` on.
  void Uses(TokenCursor tokens);
  void Note(const Token& token);

  const KeywordTable& keywords_;
  Lexer lexer_;
  std::vector<InactiveName>& notes_;
  /// Where the line being read stands.
  std::optional<LineIndex> listed_;
  LineIndex anchor_ = 0;
  ModuleIndex module_ = 0;
  /// Inside a Type or Enum, whose lines declare its members.
  bool inBlock_ = false;
};

}  // namespace quilmar

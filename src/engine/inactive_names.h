/// The names that code under a false #If mentions, which another build of the same source compiles.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/keyword_table.h"
#include "engine/lexer.h"
#include "engine/pass_notes.h"

namespace quilmar {

/// Such code is not parsed, since it need not even be valid for this build. Its words are only
/// noted, apart from the names that it declares: the other branch's twin of a declaration does not
/// use it.
///
/// A line belongs to the routine that encloses it in its own build. That is the one around the
/// #If, unless a routine's header stands before the line in its branch: that routine goes on after
/// the block, in the lines of the routine that this build has there, unless its end stands in the
/// branch too. After such an end the line stands outside every routine.
class InactiveNames {
 public:
  InactiveNames(const KeywordTable& keywords, const LanguageSyntax& syntax,
                std::vector<InactiveName>& notes)
      : keywords_(keywords), lexer_(syntax), notes_(notes) {}

  /// `listed` is the line's place in the listing, where it has one; `anchor` is a listed line of
  /// the same module and routine, for its scope; `depth` is the number of #If blocks around it.
  void AddLine(std::string_view text, std::optional<LineIndex> listed, LineIndex anchor,
               ModuleIndex module, int depth);

  /// A branch of the block at `depth` has ended; `blockEnds` at its #End If, where `next` is the
  /// next line that the listing will hold.
  void EndBranch(int depth, bool blockEnds, LineIndex next);

 private:
  enum class Routine {
    Enclosing,  ///< The one around the #If.
    Own,        ///< One that begins in the branch.
    None,       ///< One ended in the branch.
  };

  void Statement(TokenCursor tokens);
  /// The lines after `routine` begins or ends in a branch belong to it.
  void Enter(Routine routine);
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
  int depth_ = 0;
  /// Inside a Type or Enum, whose lines declare its members.
  bool inBlock_ = false;
  Routine routine_ = Routine::Enclosing;
  /// The depth of the branch in which a routine began or ended.
  int routineDepth_ = 0;
  /// The notes after the header of a routine that began in the current branch.
  std::vector<std::size_t> ownRoutine_;
  /// Those of branches that have ended, with the depth of the block after which they go on.
  std::vector<std::pair<std::size_t, int>> goingOn_;
};

}  // namespace quilmar

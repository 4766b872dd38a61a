/// A definition that is chosen for removal, and what can become of it.
#pragma once

#include <string>

#include "engine/code.h"

namespace quilmar {

/// It is looked for by its place and its text together, since other lines may read the same.
struct Target {
  std::string Name;
  quilmar::Code Code = Code::Routine;
  /// The line of the file that the name stands on, from 0, and that line's text.
  int Line = 0;
  std::string Text;
};

enum class Verdict {
  Removed,
  /// Removed up to the next routine's header, which came before its own end.
  OutOfSequence,

  // It stays, because:
  NotFound,      ///< the file has no such active line.
  NotRemovable,  ///< it is of another kind, such as a variable of a user-defined type.
  SharesLine,    ///< something that stays is on one of its lines.
  Straddles,     ///< with other switches it would begin or end elsewhere.
  UnclearEnd,    ///< its end cannot be told from what follows.
  Unfinished,    ///< the file ends inside it.
  Withheld,      ///< the file ends inside another one, and so is left as it is.
};

constexpr bool IsGone(Verdict verdict) {
  return verdict == Verdict::Removed || verdict == Verdict::OutOfSequence;
}

}  // namespace quilmar

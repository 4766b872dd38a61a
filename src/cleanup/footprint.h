/// Which statements belong to each chosen definition, and whether they can go without harm.
#pragma once

#include <span>
#include <vector>

#include "cleanup/outline.h"
#include "cleanup/target.h"

namespace quilmar {

/// The statements `First` to `Last` of an outline, and the lines that go with them.
struct Stretch {
  int First = 0;
  int Last = 0;
  LineRange Lines;
};

struct Footprint {
  quilmar::Verdict Verdict = Verdict::Removed;
  /// The definition itself, then the attributes that stand behind it.
  std::vector<Stretch> Stretches;
};

/// One footprint for each target. Apart from a label, one that is gone has its lines to itself or
/// shares them only with others that are gone.
std::vector<Footprint> FindFootprints(const Outline& outline, std::span<const Target> targets);

}  // namespace quilmar

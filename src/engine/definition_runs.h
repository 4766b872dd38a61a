/// Looking through all definitions on the workers, a run of elements each.
#pragma once

#include <atomic>
#include <vector>

#include "core/ordered_work.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Has `workers` threads call `find(ref, definition, found)` for the definitions of a run of
/// elements each, into a `Found` of the run's own, which `find` may fill only so. This thread then
/// hands each run's `Found` to `join`, in the runs' order: what one walk over all definitions in
/// order would have met, in that order.
template <typename Found, typename Find, typename Join>
void FindInDefinitions(const RunTables& tables, int workers, Find find, Join join) {
  const int runs = tables.ElementRunCount();
  std::vector<Found> found(runs);
  OrderedWork work(runs, workers, [&](int run, const std::atomic<bool>& /*stopped*/) {
    tables.EachDefinition(tables.ElementRunAt(run),
                          [&](DefinitionRef ref, const Definition& definition) {
                            find(ref, definition, found[run]);
                          });
  });
  for (int run = 0; run < runs; ++run) {
    work.Await(run);
    join(found[run]);
    // Assigning gives the room back.
    found[run] = {};
  }
}

}  // namespace quilmar

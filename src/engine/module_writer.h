/// Enters what the parse records of each module into the run's tables.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "core/ordered_work.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Each recording of a name adds to the end of its element's list, and those lists lie all over
/// memory; each listed line adds to the listing, which takes as many bytes as the source. With
/// more than one worker, the run's thread only notes each occurrence in one list of its own, and
/// once a few modules are done a worker enters them into lists by element and adds the modules'
/// lines to the listing, while the next modules are parsed. The lists by element join the
/// elements' own when the parse is over. An occurrence's number in its element is known at once
/// all the same, so that notes can refer to it.
///
/// While the parse goes on, the run's thread neither reads the occurrences that it has added nor
/// the listing; the tables are complete once `Finish` has returned. The destructor enters what is
/// still to be entered, so that a parse that ends by an exception leaves the tables as a parse on
/// one thread would.
class ModuleWriter {
 public:
  ModuleWriter(RunTables& tables, int workers);
  ModuleWriter(const ModuleWriter&) = delete;
  ModuleWriter& operator=(const ModuleWriter&) = delete;
  ~ModuleWriter();

  /// Adds `occurrence` to the end of `element`'s list.
  OccurrenceRef Add(ElementId element, const Occurrence& occurrence);

  /// Ends the module: its occurrences and the first `lines` lines of `listing` go with the next
  /// batch. The writer may take the buffer, and leave an empty one in its place.
  void EndModule(clsAnsiBuffer& listing, int lines);
  /// Waits until all is in the tables, and throws what the worker threw.
  void Finish();

 private:
  struct Entry {
    ElementId Element;
    Occurrence Value;
  };
  struct ModuleLines {
    clsAnsiBuffer Listing;
    int Count = 0;
  };
  /// What some modules in a row have recorded.
  struct Batch {
    std::vector<Entry> Occurrences;
    std::vector<ModuleLines> Listings;
    int Lines = 0;
  };

  /// Hands what has been recorded since the last batch over to the worker.
  void HandOver();
  void Write();
  void WriteBatch(const Batch& batch);
  /// Waits under `lock` until `done` holds or the worker has failed, and then throws what it
  /// threw.
  template <typename Done>
  void WaitFor(std::unique_lock<std::mutex>& lock, Done done);
  void Close();
  /// Adds the worker's lists to the elements' own.
  void JoinLists();

  RunTables& tables_;
  /// For each element that has been recorded, the size of its list once all is entered.
  std::vector<int> counts_;
  /// The worker's lists, by element. The worker keeps out of the element table, whose names the
  /// run's thread reads all the time: writing there would take their memory away from it.
  std::vector<std::vector<Occurrence>> lists_;
  /// What has been recorded since the last batch was handed over.
  Batch current_;
  /// Listings that the worker has finished with, for the readings to take.
  std::vector<clsAnsiBuffer> emptied_;

  std::mutex mutex_;
  std::condition_variable handedOver_;
  std::condition_variable written_;
  // Guarded by `mutex_`.
  std::deque<Batch> waiting_;
  /// Batches that have been entered, kept for their room.
  std::vector<Batch> spare_;
  bool writerBusy_ = false;
  bool closing_ = false;
  bool failed_ = false;

  /// The worker that enters the batches; none when there is only one worker.
  std::unique_ptr<OrderedWork> writing_;
};

}  // namespace quilmar

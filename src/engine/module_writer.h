/// Enters what the parse records of each module into the run's tables.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "core/ordered_work.h"
#include "engine/module_scan.h"
#include "engine/pass_notes.h"
#include "engine/run_tables.h"
#include "platform/heap.h"

namespace quilmar {

/// Each occurrence and definition goes to the end of its element's list, and those lists lie all
/// over memory; so do the lists of the notes, and the listing has an entry for every line.
/// The run's thread only numbers the elements and names, and with more than one worker, once a few
/// modules are done, a worker gives each occurrence and definition its place and enters the
/// modules' records into lists of its own, their notes into the run's and their lines into the
/// listing, while the next modules are parsed. The lists by element and by name join the tables'
/// own when the parse is over: until then the tables' lists are empty, so that an entry's place in
/// the worker's list is its place in the tables'.
///
/// While the parse goes on, the run's thread reads neither the notes nor the listing, nor the
/// occurrences and definitions that it has numbered; the tables are complete once `Finish` has
/// returned. The destructor enters what is still to be entered, so that a parse that ends by an
/// exception leaves the tables as a parse on one thread would.
class ModuleWriter {
 public:
  /// `sourceBytes` is the size of the files to be parsed, or 0 where it is not known.
  ModuleWriter(RunTables& tables, PassNotes& notes, int workers, std::size_t sourceBytes = 0);
  ModuleWriter(const ModuleWriter&) = delete;
  ModuleWriter& operator=(const ModuleWriter&) = delete;
  ~ModuleWriter();

  /// Ends the module: the first `steps` of its records, which `numbers` number, and the first
  /// `lines` lines of `listing` go with the next batch. With more than one worker, the writer takes
  /// the three and leaves empty ones in their place.
  void EndModule(ScanRecords& records, ScanNumbers& numbers, std::uint32_t steps,
                 ListedLines& listing, int lines);
  /// Waits until all is in the tables, and throws what the worker threw.
  void Finish();

 private:
  struct ModuleRecords {
    ScanRecords Records;
    ScanNumbers Numbers;
    std::uint32_t Steps = 0;
    ListedLines Listing;
    int Lines = 0;
  };
  /// What some modules in a row have recorded.
  struct Batch {
    std::deque<ModuleRecords> Modules;
    std::size_t Occurrences = 0;
    int Lines = 0;
  };
  void ReserveLists();
  /// Makes room in the listing for every line of the files.
  void ReserveListing();
  /// Hands what has been recorded since the last batch over to the worker.
  void HandOver();
  /// The first worker's loop: it enters the batches' records, and hands them on.
  void Write();
  /// The second worker's loop: it adds the batches' lines to the listing, once the first is done
  /// with them, and gives their room back.
  void List();
  /// Under `lock`, takes the batches of `queue` in turn, as `ready` tells of them, until it is
  /// empty and `ended` is set: does `work` on each without the lock, and `passOn` under it. A
  /// failure of `work` fails the writer and goes on to the caller.
  template <typename Work, typename PassOn>
  void TakeBatches(std::unique_lock<std::mutex>& lock, std::condition_variable& ready,
                   std::deque<Batch>& queue, const bool& ended, Work work, PassOn passOn);
  /// Under the lock: a worker has failed.
  void Fail();
  void WriteBatch(Batch& batch);
  void ListBatch(Batch& batch);
  /// Enters the first `steps` of a module's records.
  void WriteModule(const ScanRecords& records, ScanNumbers& numbers, std::uint32_t steps);
  void EnterDefinition(const ScannedDefinition& scanned, ScanNumbers::NamedDefinition& ref,
                       const ScanNumbers& numbers);
  /// Enters the entries of `list` up to `count`, of which `entered` are in already.
  void EnterNotes(const ScanRecords& records, const ScanNumbers& numbers, NoteList list,
                  std::uint32_t count, std::uint32_t& entered);
  void EnterFlow(FlowNote flow, const ScanNumbers& numbers);
  /// Waits under `lock` until `done` holds or the worker has failed, and then throws what it
  /// threw.
  template <typename Done>
  void WaitFor(std::unique_lock<std::mutex>& lock, Done done);
  void Close();
  /// Adds the worker's lists to the tables' own.
  void JoinLists();

  RunTables& tables_;
  PassNotes& notes_;
  const int workers_;
  const std::size_t sourceBytes_;
  /// The worker's lists by element, and the definitions with their names in the order entered.
  /// The worker keeps out of the tables, whose names the run's thread reads all the time: writing
  /// there would take their memory away from it. These lists go back to the system once what
  /// they hold has joined the tables.
  template <typename List>
  using Lists = std::vector<List, PageAllocator<List>>;
  struct AllLists {
    Lists<std::vector<Occurrence>> Occurrences;
    Lists<std::vector<Definition>> Definitions;
    Lists<ReachedDefinition> NameDefinitions;
  };
  Lists<std::vector<Occurrence>> occurrences_;
  Lists<std::vector<Definition>> definitions_;
  Lists<ReachedDefinition> nameDefinitions_;
  /// What has been recorded since the last batch was handed over.
  Batch current_;

  std::mutex mutex_;
  std::condition_variable handedOver_;
  std::condition_variable recordsWritten_;
  std::condition_variable written_;
  // Guarded by `mutex_`.
  std::deque<Batch> waiting_;
  /// Batches whose records are in, whose lines are still to go to the listing.
  std::deque<Batch> unlisted_;
  bool recordsDone_ = false;
  bool closing_ = false;
  bool failed_ = false;

  /// The workers that enter the batches' records, and their lines; none when there is only one
  /// worker.
  std::unique_ptr<OrderedWork> writing_;
  std::unique_ptr<OrderedWork> listing_;
};

}  // namespace quilmar

#include "engine/module_writer.h"

#include <algorithm>

namespace quilmar {
namespace {

/// The worker enters occurrences in a fraction of the time that they take to record, so the
/// batches that wait for it are few; more would only hold memory.
constexpr std::size_t MostWaiting = 4;
/// A batch holds about this many occurrences or lines: waking the worker for each of many small
/// modules would cost more than it saves.
constexpr std::size_t BatchOccurrences = 8192;
constexpr int BatchLines = 4096;
/// How many occurrences ahead the worker fetches the end of an element's list.
constexpr std::size_t FetchAhead = 8;

}  // namespace

ModuleWriter::ModuleWriter(RunTables& tables, int workers) : tables_(tables) {
  if (workers > 1) {
    writing_ = std::make_unique<OrderedWork>(
        1, workers, [this](int /*item*/, const std::atomic<bool>& /*stopped*/) { Write(); });
  }
}

ModuleWriter::~ModuleWriter() {
  if (!writing_) return;
  // The run is failing already, if anything fails here; it ends with what it has.
  try {
    Close();
    writing_.reset();
    // The worker may have failed, or not even started, before it was told to stop.
    for (const Batch& batch : waiting_) WriteBatch(batch);
    JoinLists();
  } catch (...) {
  }
}

OccurrenceRef ModuleWriter::Add(ElementId element, const Occurrence& occurrence) {
  if (!writing_) {
    std::vector<Occurrence>& occurrences = tables_.MemTable[element].Occurrences;
    occurrences.push_back(occurrence);
    return {element, static_cast<int>(occurrences.size()) - 1};
  }
  const auto number = static_cast<std::size_t>(element);
  if (number >= counts_.size()) {
    counts_.resize(std::max(number + 1, static_cast<std::size_t>(tables_.MemTable.Count())), -1);
  }
  int& count = counts_[number];
  if (count < 0) count = static_cast<int>(tables_.MemTable[element].Occurrences.size());
  current_.Occurrences.push_back({element, occurrence});
  return {element, count++};
}

void ModuleWriter::EndModule(clsAnsiBuffer& listing, int lines) {
  if (!writing_) {
    tables_.Listing.AppendLines(listing, lines);
    return;
  }
  current_.Listings.push_back({std::move(listing), lines});
  current_.Lines += lines;
  listing = {};
  if (!emptied_.empty()) {
    listing = std::move(emptied_.back());
    emptied_.pop_back();
  }
  if (current_.Occurrences.size() >= BatchOccurrences || current_.Lines >= BatchLines) HandOver();
}

void ModuleWriter::HandOver() {
  Batch next;
  {
    std::unique_lock lock(mutex_);
    WaitFor(lock, [&] { return waiting_.size() < MostWaiting; });
    waiting_.push_back(std::move(current_));
    if (!spare_.empty()) {
      next = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  handedOver_.notify_one();
  for (ModuleLines& lines : next.Listings) emptied_.push_back(std::move(lines.Listing));
  next.Listings.clear();
  next.Lines = 0;
  current_ = std::move(next);
}

void ModuleWriter::Finish() {
  if (!writing_) return;
  Close();
  writing_->Await(0);
  writing_.reset();
  JoinLists();
}

void ModuleWriter::JoinLists() {
  for (std::size_t element = 0; element < lists_.size(); ++element) {
    std::vector<Occurrence>& list = lists_[element];
    if (list.empty()) continue;
    std::vector<Occurrence>& occurrences =
        tables_.MemTable[static_cast<ElementId>(element)].Occurrences;
    if (occurrences.empty()) {
      occurrences = std::move(list);
    } else {
      occurrences.insert(occurrences.end(), list.begin(), list.end());
    }
  }
  lists_ = {};
}

void ModuleWriter::Write() {
  std::unique_lock lock(mutex_);
  while (true) {
    handedOver_.wait(lock, [&] { return !waiting_.empty() || closing_; });
    if (waiting_.empty()) return;
    Batch batch = std::move(waiting_.front());
    waiting_.pop_front();
    writerBusy_ = true;
    lock.unlock();
    try {
      WriteBatch(batch);
    } catch (...) {
      lock.lock();
      failed_ = true;
      writerBusy_ = false;
      written_.notify_all();
      throw;
    }
    batch.Occurrences.clear();
    for (ModuleLines& lines : batch.Listings) lines.Listing.Clear();
    lock.lock();
    writerBusy_ = false;
    spare_.push_back(std::move(batch));
    written_.notify_all();
  }
}

void ModuleWriter::WriteBatch(const Batch& batch) {
  const std::vector<Entry>& entries = batch.Occurrences;
  for (std::size_t at = 0; at < entries.size(); ++at) {
    if (at + FetchAhead < entries.size()) {
      const auto ahead = static_cast<std::size_t>(entries[at + FetchAhead].Element);
      if (ahead < lists_.size()) {
        const std::vector<Occurrence>& list = lists_[ahead];
        if (list.size() < list.capacity()) __builtin_prefetch(list.data() + list.size(), 1);
      }
    }
    const auto element = static_cast<std::size_t>(entries[at].Element);
    if (element >= lists_.size()) lists_.resize(std::max(element + 1, 2 * lists_.size()));
    lists_[element].push_back(entries[at].Value);
  }
  for (const ModuleLines& lines : batch.Listings)
    tables_.Listing.AppendLines(lines.Listing, lines.Count);
}

template <typename Done>
void ModuleWriter::WaitFor(std::unique_lock<std::mutex>& lock, Done done) {
  written_.wait(lock, [&] { return done() || failed_; });
  if (!failed_) return;
  lock.unlock();
  writing_->Await(0);
  lock.lock();
}

void ModuleWriter::Close() {
  {
    const std::scoped_lock lock(mutex_);
    if (!current_.Occurrences.empty() || !current_.Listings.empty()) {
      waiting_.push_back(std::move(current_));
    }
    closing_ = true;
  }
  handedOver_.notify_all();
}

}  // namespace quilmar

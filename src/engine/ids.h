/// The numbers by which the run's tables refer to one another. All count from 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quilmar {

/// A line's place in the listing, over all files of the run.
using LineIndex = int;
/// A file's place in the run.
using ModuleIndex = int;
/// A place in the routine list, where each module's declarations have an entry too.
using RoutineSlot = int;

/// One spelling of a name.
enum class ElementId : std::int32_t {};
/// A name in whatever letter case.
enum class NameId : std::int32_t {};
enum class KeywordRow : std::int32_t {};
enum class ClassRefId : std::int32_t {};

/// A growing array that only its own kind of number can index.
template <typename Id, typename Record>
class Table {
 public:
  Id Add(Record record) {
    records_.push_back(std::move(record));
    return static_cast<Id>(records_.size() - 1);
  }

  Record& operator[](Id id) { return records_[static_cast<std::size_t>(id)]; }
  const Record& operator[](Id id) const { return records_[static_cast<std::size_t>(id)]; }

  int Count() const { return static_cast<int>(records_.size()); }
  void Reserve(std::size_t count) { records_.reserve(count); }
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<Record> records_;
};

}  // namespace quilmar

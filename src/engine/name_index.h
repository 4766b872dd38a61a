/// A hash index over names that ignores their letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hash_slots.h"

namespace quilmar {

/// Numbers names from 0 in the order they arrive. A lookup neither allocates nor copies the word.
class NameIndex {
 public:
  std::optional<int> Find(std::string_view name) const;

  /// The name's number, which is `Count()` for a name that is new.
  int Insert(std::string_view name);

  int Count() const { return static_cast<int>(names_.size()); }
  /// The name as it first arrived.
  std::string_view NameOf(int number) const { return names_[number]; }

  /// Forgets every name and keeps the room of the slots.
  void Clear() {
    slots_.Clear();
    names_.clear();
  }

  void Reserve(std::size_t count) {
    slots_.Reserve(count);
    names_.reserve(count);
  }

 private:
  HashSlots slots_;
  std::vector<std::string> names_;
};

}  // namespace quilmar

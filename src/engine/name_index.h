/// A hash index over names that ignores their letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/hash_slots.h"
#include "engine/text_blocks.h"

namespace quilmar {

/// Numbers names from 0 in the order they arrive. A lookup neither allocates nor copies the word.
class NameIndex {
 public:
  NameIndex() = default;
  NameIndex(const NameIndex& other);
  NameIndex& operator=(const NameIndex& other);
  NameIndex(NameIndex&&) noexcept = default;
  NameIndex& operator=(NameIndex&&) noexcept = default;
  ~NameIndex() = default;

  /// The hash of a name in any letter case, which the index goes by.
  static std::uint32_t HashOf(std::string_view name);

  std::optional<int> Find(std::string_view name) const;
  /// The same for a name whose `HashOf` is known.
  std::optional<int> Find(std::string_view name, std::uint32_t hash) const;

  /// The name's number, which is `Count()` for a name that is new.
  int Insert(std::string_view name) { return Insert(name, HashOf(name)); }
  /// The same for a name whose `HashOf` is known.
  int Insert(std::string_view name, std::uint32_t hash);
  /// Has the memory fetched where a search for a name of this hash begins.
  void Prefetch(std::uint32_t hash) const { slots_.Prefetch(hash); }

  int Count() const { return static_cast<int>(names_.size()); }
  /// The name as it first arrived.
  std::string_view NameOf(int number) const { return names_[number]; }

  /// Forgets every name and keeps the room of the slots.
  void Clear();

  void Reserve(std::size_t count) {
    slots_.Reserve(count);
    names_.reserve(count);
  }

 private:
  HashSlots slots_;
  std::vector<std::string_view> names_;
  TextBlocks texts_;
};

}  // namespace quilmar

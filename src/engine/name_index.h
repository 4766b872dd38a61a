/// A hash index over names that ignores their letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar {

/// Numbers names from 0 in the order they arrive. It is asked about every word of every line, so
/// its slots lie side by side, and a lookup neither allocates nor copies the word.
class NameIndex {
 public:
  NameIndex();

  std::optional<int> Find(std::string_view name) const;

  /// The name's number, which is `Count()` for a name that is new.
  int Insert(std::string_view name);

  int Count() const { return static_cast<int>(names_.size()); }

 private:
  static constexpr int Vacant = -1;

  struct Slot {
    std::uint32_t Hash = 0;
    int Number = Vacant;
  };

  /// The slot that holds `name`, or the vacant one where it belongs.
  std::size_t Probe(std::string_view name, std::uint32_t hash) const;
  void Grow();

  std::vector<Slot> slots_;
  std::vector<std::string> names_;
};

}  // namespace quilmar

/// A hash index over records that are kept elsewhere and known by their numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quilmar {

/// It is asked about every word of every line, so its slots lie side by side and hold enough of
/// each key to pass over the wrong records without touching them.
class HashSlots {
 public:
  /// The number that was added with this hash and for which `matches` holds.
  template <typename Matches>
  std::optional<int> Find(std::uint32_t hash, Matches matches) const {
    for (std::size_t at = Home(hash); slots_[at].Number != Vacant; at = Next(at)) {
      if (slots_[at].Hash == hash && matches(slots_[at].Number)) return slots_[at].Number;
    }
    return std::nullopt;
  }

  /// Has the memory fetched where a search for `hash` begins, for a search soon after.
  void Prefetch(std::uint32_t hash) const { __builtin_prefetch(&slots_[Home(hash)]); }

  /// The first number added with this hash, whatever it stands for.
  std::optional<int> First(std::uint32_t hash) const {
    return Find(hash, [](int /*number*/) { return true; });
  }

  void Add(std::uint32_t hash, int number);

  /// Forgets every number and keeps the room.
  void Clear();

  /// Makes room for this many numbers in all, so that adding them never moves the slots.
  void Reserve(std::size_t count);

 private:
  static constexpr int Vacant = -1;
  static constexpr std::size_t InitialSlots = 64;

  struct Slot {
    std::uint32_t Hash = 0;
    int Number = Vacant;
  };

  std::size_t Home(std::uint32_t hash) const { return hash & (slots_.size() - 1); }
  std::size_t Next(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }
  void Place(Slot slot);

  /// A power of two of them, at most half in use.
  std::vector<Slot> slots_{InitialSlots};
  std::size_t used_ = 0;
};

}  // namespace quilmar

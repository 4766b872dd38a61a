/*
 * Stores numbers by open addressing: each goes to its hash's home slot or the next vacant one
 * after it, and growing places them all afresh.
 */
#include "engine/hash_slots.h"

#include <algorithm>
#include <utility>

namespace quilmar {

void HashSlots::Add(std::uint32_t hash, int number) {
  Place({hash, number});
  // With 64 slots the 32nd number still fits and the 33rd doubles them, so probing always meets a
  // vacant slot to stop at.
  if (++used_ * 2 <= slots_.size()) return;
  for (const Slot slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
    if (slot.Number != Vacant) Place(slot);
  }
}

void HashSlots::Clear() {
  std::ranges::fill(slots_, Slot{});
  used_ = 0;
}

void HashSlots::Reserve(std::size_t count) {
  std::size_t size = slots_.size();
  while (size < 2 * count) size *= 2;
  if (size == slots_.size()) return;
  for (const Slot slot : std::exchange(slots_, std::vector<Slot>(size))) {
    if (slot.Number != Vacant) Place(slot);
  }
}

void HashSlots::Place(Slot slot) {
  std::size_t at = Home(slot.Hash);
  while (slots_[at].Number != Vacant) at = Next(at);
  slots_[at] = slot;
}

}  // namespace quilmar

#include "engine/name_index.h"

#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::size_t InitialSlots = 64;

std::uint32_t HashNoCase(std::string_view name) {
  std::uint32_t hash = 0;
  for (const char c : name) hash = hash * 33 + static_cast<unsigned char>(ToUpper(c));
  // Names that differ in their last character alone must not end up in neighbouring slots.
  return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15ULL >> 32);
}

}  // namespace

NameIndex::NameIndex() : slots_(InitialSlots) {}

std::optional<int> NameIndex::Find(std::string_view name) const {
  const int number = slots_[Probe(name, HashNoCase(name))].Number;
  return number == Vacant ? std::nullopt : std::optional(number);
}

int NameIndex::Insert(std::string_view name) {
  const std::uint32_t hash = HashNoCase(name);
  Slot& slot = slots_[Probe(name, hash)];
  if (slot.Number != Vacant) return slot.Number;
  slot = {hash, Count()};
  names_.emplace_back(name);
  if (names_.size() * 2 > slots_.size()) Grow();
  return Count() - 1;
}

std::size_t NameIndex::Probe(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.Number == Vacant) return at;
    if (slot.Hash != hash) continue;
    const std::string& known = names_[slot.Number];
    if (known == name || EqualsNoCase(known, name)) return at;
  }
}

void NameIndex::Grow() {
  std::vector<Slot> larger(slots_.size() * 2);
  const std::size_t mask = larger.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.Number == Vacant) continue;
    std::size_t at = slot.Hash & mask;
    while (larger[at].Number != Vacant) at = (at + 1) & mask;
    larger[at] = slot;
  }
  slots_ = std::move(larger);
}

}  // namespace quilmar

/*
 * Packs atoms 64 to a word in a vector that grows only when something is added. Words past the end
 * count as zero throughout, so vectors of different lengths can hold the same set.
 */
#include "engine/object_set.h"

#include <algorithm>

namespace quilmar {

bool ObjectSet::Add(ObjectAtom atom) {
  const auto at = static_cast<std::size_t>(atom);
  // Atom 70 lies in word 1 at bit 6, so an empty set grows to two words first.
  if (words_.size() <= at / 64) words_.resize(at / 64 + 1);
  const std::uint64_t bit = std::uint64_t{1} << (at % 64);
  if ((words_[at / 64] & bit) != 0) return false;
  words_[at / 64] |= bit;
  return true;
}

bool ObjectSet::Add(const ObjectSet& other) {
  if (words_.size() < other.words_.size()) words_.resize(other.words_.size());
  bool grown = false;
  for (std::size_t word = 0; word < other.words_.size(); ++word) {
    const std::uint64_t before = words_[word];
    words_[word] |= other.words_[word];
    // Stays true once any word has gained a bit.
    grown = grown || words_[word] != before;
  }
  return grown;
}

void ObjectSet::Keep(const ObjectSet& mask) {
  for (std::size_t word = 0; word < words_.size(); ++word) {
    // Words that the mask lacks are cleared, though the vector keeps its length.
    words_[word] &= word < mask.words_.size() ? mask.words_[word] : 0;
  }
}

// Keep leaves zero words behind, so the vector's size tells nothing here.
bool ObjectSet::Empty() const {
  return std::ranges::all_of(words_, [](std::uint64_t word) { return word == 0; });
}

bool ObjectSet::operator==(const ObjectSet& other) const {
  const std::size_t common = std::min(words_.size(), other.words_.size());
  const auto zero = [](std::uint64_t word) { return word == 0; };
  return std::equal(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(common),
                    other.words_.begin()) &&
         std::all_of(words_.begin() + static_cast<std::ptrdiff_t>(common), words_.end(), zero) &&
         std::all_of(other.words_.begin() + static_cast<std::ptrdiff_t>(common), other.words_.end(),
                     zero);
}

}  // namespace quilmar

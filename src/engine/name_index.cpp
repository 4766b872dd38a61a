#include "engine/name_index.h"

#include <cstring>

#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::uint64_t EachByte = 0x0101010101010101ULL;
constexpr std::uint64_t HighBits = 0x8080808080808080ULL;

/// Eight bytes of a name in capitals, as `ToUpper` gives them one by one.
std::uint64_t InCapitals(std::uint64_t bytes) {
  if ((bytes & HighBits) == 0) {
    // Plain ASCII, all eight at once: the high bit of each byte from a to z, moved to its 0x20.
    const std::uint64_t fromA = bytes + (0x80 - 'a') * EachByte;
    const std::uint64_t beyondZ = bytes + (0x80 - 'z' - 1) * EachByte;
    return bytes - (((fromA ^ beyondZ) & HighBits) >> 2);
  }
  std::uint64_t capitals = 0;
  for (int at = 0; at < 8; ++at) {
    const auto c = static_cast<char>(bytes >> (8 * at));
    capitals |= std::uint64_t{static_cast<unsigned char>(ToUpper(c))} << (8 * at);
  }
  return capitals;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t bytes) {
  return (hash ^ InCapitals(bytes)) * 0x9E3779B97F4A7C15ULL;
}

}  // namespace

std::uint32_t NameIndex::HashOf(std::string_view name) {
  // Eight bytes at a time: the lexer hashes every word of the program so.
  std::uint64_t hash = name.size();
  std::size_t at = 0;
  for (; at + 8 <= name.size(); at += 8) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, name.data() + at, 8);
    hash = Mixed(hash, bytes);
  }
  if (at < name.size()) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, name.data() + at, name.size() - at);
    hash = Mixed(hash, bytes);
  }
  // The high half has taken in every byte.
  return static_cast<std::uint32_t>((hash ^ hash >> 29) >> 32);
}

std::optional<int> NameIndex::Find(std::string_view name) const { return Find(name, HashOf(name)); }

std::optional<int> NameIndex::Find(std::string_view name, std::uint32_t hash) const {
  return slots_.Find(hash, [&](int number) { return EqualsNoCase(names_[number], name); });
}

int NameIndex::Insert(std::string_view name, std::uint32_t hash) {
  if (const std::optional<int> known = Find(name, hash)) return *known;
  slots_.Add(hash, Count());
  names_.push_back(texts_.Keep(name));
  return Count() - 1;
}

NameIndex::NameIndex(const NameIndex& other) : slots_(other.slots_) {
  names_.reserve(other.names_.size());
  for (const std::string_view name : other.names_) names_.push_back(texts_.Keep(name));
}

NameIndex& NameIndex::operator=(const NameIndex& other) {
  if (this != &other) *this = NameIndex(other);
  return *this;
}

void NameIndex::Clear() {
  slots_.Clear();
  names_.clear();
  texts_.Clear();
}

}  // namespace quilmar

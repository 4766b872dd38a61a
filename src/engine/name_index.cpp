#include "engine/name_index.h"

#include "platform/text.h"

namespace quilmar {

std::uint32_t NameIndex::HashOf(std::string_view name) {
  std::uint32_t hash = 0;
  for (const char c : name) hash = hash * 33 + static_cast<unsigned char>(ToUpper(c));
  // Names that differ in their last character alone must not end up in neighbouring slots.
  return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15ULL >> 32);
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

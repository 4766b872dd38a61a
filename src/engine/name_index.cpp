#include "engine/name_index.h"

#include <algorithm>

#include "platform/text.h"

namespace quilmar {
namespace {

std::uint32_t HashNoCase(std::string_view name) {
  std::uint32_t hash = 0;
  for (const char c : name) hash = hash * 33 + static_cast<unsigned char>(ToUpper(c));
  // Names that differ in their last character alone must not end up in neighbouring slots.
  return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15ULL >> 32);
}

}  // namespace

std::optional<int> NameIndex::Find(std::string_view name) const {
  return Find(name, HashNoCase(name));
}

std::optional<int> NameIndex::Find(std::string_view name, std::uint32_t hash) const {
  return slots_.Find(hash, [&](int number) { return EqualsNoCase(names_[number], name); });
}

int NameIndex::Insert(std::string_view name) {
  const std::uint32_t hash = HashNoCase(name);
  if (const std::optional<int> known = Find(name, hash)) return *known;
  slots_.Add(hash, Count());
  names_.push_back(Keep(name));
  return Count() - 1;
}

NameIndex::NameIndex(const NameIndex& other) : slots_(other.slots_) {
  names_.reserve(other.names_.size());
  for (const std::string_view name : other.names_) names_.push_back(Keep(name));
}

NameIndex& NameIndex::operator=(const NameIndex& other) {
  if (this != &other) *this = NameIndex(other);
  return *this;
}

void NameIndex::Clear() {
  slots_.Clear();
  names_.clear();
  // The first block is kept for the next names.
  if (blocks_.size() > 1) blocks_.resize(1);
  used_ = 0;
  long_.clear();
}

std::string_view NameIndex::Keep(std::string_view text) {
  constexpr std::size_t BlockSize = 64 << 10;
  constexpr std::size_t LongestShared = BlockSize / 16;
  if (text.empty()) return {};
  char* kept = nullptr;
  if (text.size() > LongestShared) {
    kept = long_.emplace_back(std::make_unique_for_overwrite<char[]>(text.size())).get();
  } else {
    if (blocks_.empty() || used_ + text.size() > BlockSize) {
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(BlockSize));
      used_ = 0;
    }
    kept = blocks_.back().get() + used_;
    used_ += text.size();
  }
  std::ranges::copy(text, kept);
  return {kept, text.size()};
}

}  // namespace quilmar

#include "engine/name_index.h"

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
  return slots_.Find(HashNoCase(name),
                     [&](int number) { return EqualsNoCase(names_[number], name); });
}

int NameIndex::Insert(std::string_view name) {
  if (const std::optional<int> known = Find(name)) return *known;
  slots_.Add(HashNoCase(name), Count());
  names_.emplace_back(name);
  return Count() - 1;
}

}  // namespace quilmar

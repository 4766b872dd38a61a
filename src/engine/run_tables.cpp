#include "engine/run_tables.h"

#include <algorithm>

#include "engine/scope_rules.h"

namespace quilmar {
namespace {

LineRange SlotLines(int slot, const std::vector<LineIndex>& starts, int lineCount) {
  if (slot < 0) return {};
  return {starts[slot], slot + 1 < std::ssize(starts) ? starts[slot + 1] : lineCount};
}

int SlotOffset(LineIndex line, const std::vector<LineIndex>& starts) {
  const int slot = FindSlot(line, starts);
  return slot < 0 ? 0 : line - starts[slot] + 1;
}

}  // namespace

int FindSlot(LineIndex line, const std::vector<LineIndex>& starts) {
  return static_cast<int>(std::ranges::upper_bound(starts, line) - starts.begin()) - 1;
}

ModuleIndex RunTables::ModuleOf(LineIndex line) const { return FindSlot(line, ModuleStarts); }
RoutineSlot RunTables::RoutineOf(LineIndex line) const { return FindSlot(line, RoutineStarts); }

LineRange RunTables::ModuleLines(ModuleIndex module) const {
  // A cancelled run knows the names of modules that it never read.
  return module < ModuleCount() ? SlotLines(module, ModuleStarts, LineCount()) : LineRange{};
}

LineRange RunTables::RoutineLines(RoutineSlot slot) const {
  return SlotLines(slot, RoutineStarts, LineCount());
}

int RunTables::ModuleOffset(LineIndex line) const { return SlotOffset(line, ModuleStarts); }
int RunTables::RoutineOffset(LineIndex line) const { return SlotOffset(line, RoutineStarts); }

void DefinitionsByReach::Add(Reach reach, DefinitionRef ref) {
  switch (reach) {
    case Reach::Routine: return Insert(0, ref);
    case Reach::Project: Insert(1, ref); return Insert(2, ref);
    case Reach::Module: return Insert(1, ref);
    case Reach::Type: return Insert(3, ref);
  }
}

void DefinitionsByReach::Insert(std::size_t part, DefinitionRef ref) {
  refs_.insert(refs_.begin() + static_cast<std::ptrdiff_t>(Begin(part + 1)), ref);
  for (std::size_t later = part; later < starts_.size(); ++later) ++starts_[later];
}

void DefinitionsByReach::Join(DefinitionsByReach& later) {
  if (Empty()) {
    *this = std::move(later);
  } else {
    // Each part of `later` goes to the end of the same part here.
    for (std::size_t part = 0; part < Parts; ++part) {
      const auto added = later.Part(part);
      refs_.insert(refs_.begin() + static_cast<std::ptrdiff_t>(Begin(part + 1)), added.begin(),
                   added.end());
      for (std::size_t after = part; after < starts_.size(); ++after) {
        starts_[after] += static_cast<std::uint32_t>(added.size());
      }
    }
  }
  later = {};
}

NameId RunTables::AddName(std::string_view name, std::uint32_t hash) {
  const int number = NameNumbers.Insert(name, hash);
  return number == Names.Count() ? Names.Add({}) : static_cast<NameId>(number);
}

const NameRecord* RunTables::FindName(std::string_view name) const {
  const std::optional<int> number = NameNumbers.Find(name);
  return number ? &Names[static_cast<NameId>(*number)] : nullptr;
}

ElementId RunTables::AddElement(const Spelling& spelling) {
  if (const std::optional<ElementId> known = FindMem(spelling.Text, spelling.Hash)) return *known;
  ElementNumbers.Add(spelling.Hash, MemTable.Count());
  return MemTable.Add({std::string(spelling.Text), AddName(spelling.Text, spelling.Hash)});
}

std::optional<ElementId> RunTables::FindMem(std::string_view name, std::uint32_t hash) const {
  const std::optional<int> number = ElementNumbers.Find(hash, [&](int candidate) {
    return MemTable[static_cast<ElementId>(candidate)].Name == name;
  });
  return number ? std::optional(static_cast<ElementId>(*number)) : std::nullopt;
}

void RunTables::AppendMems(std::span<const Spelling> spellings,
                           std::vector<std::optional<ElementId>>& found) const {
  for (const Spelling& spelling : spellings) ElementNumbers.Prefetch(spelling.Hash);
  for (const Spelling& spelling : spellings) {
    if (const std::optional<int> first = ElementNumbers.First(spelling.Hash)) {
      __builtin_prefetch(&MemTable[static_cast<ElementId>(*first)]);
    }
  }
  found.reserve(found.size() + spellings.size());
  for (const Spelling& spelling : spellings) found.push_back(FindMem(spelling.Text, spelling.Hash));
}

Code RunTables::FindDef(ElementId element, LineIndex line) const {
  const ScopeRules scope(*this);
  const auto found = scope.FindDef(NameOf(element), scope.PlaceOf(line), Role::Read);
  return found ? (*this)[found->First].Code : Code::Undefined;
}

bool RunTables::ItsObject(std::string_view name) const {
  const NameRecord* record = FindName(name);
  return record != nullptr && record->IsObject;
}

bool RunTables::IsClassName(std::string_view name) const {
  const NameRecord* record = FindName(name);
  const auto isSpelledSo = [&](ModuleIndex module) { return ClassNames[module] == name; };
  return record != nullptr && std::ranges::any_of(record->Modules, isSpelledSo);
}

}  // namespace quilmar

/*
 * Maps listed lines to modules and routines, numbers spellings and names, and lays out each name's
 * definitions by reach. Line lookups are binary searches over ascending lists of starts, where one
 * slot ends as the next begins. A spelling leads through its hash to an element, and the element
 * to the name that all its letter cases share. Names must be added before definitions that refer
 * to them, as the layout is sized by the names known at that moment.
 */
#include "engine/run_tables.h"

#include <algorithm>
#include <array>

#include "engine/scope_rules.h"

namespace quilmar {
namespace {

// With starts {0, 40, 90} and 120 lines, slot 1 gives 40 to 90 and slot 2, having no successor, 90
// to 120. Slot -1 gives an empty range that contains no line.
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

// Every name's `Definitions` is pointed at new storage, even if nothing was added to it, so spans
// taken from them earlier must not be used after a call with additions.
void RunTables::AddNameDefinitions(std::span<const ReachedDefinition> added) {
  if (added.empty()) return;
  constexpr std::size_t Parts = DefinitionsByReach::Parts;
  // The parts of each reach, as the first and the count of `AllParts`; one that the project sees
  // is one of the module's too.
  static constexpr std::array<std::size_t, Parts> AllParts{0, 1, 2, 3};
  // The value of `Reach` picks the row, so the rows must keep the order of its enumerators.
  static constexpr std::array<std::array<std::size_t, 2>, 4> PartsOf{
      {{0, 1}, {1, 1}, {1, 2}, {3, 1}}};
  const auto partsOf = [](Reach reach) {
    const auto [first, count] = PartsOf[static_cast<std::size_t>(reach)];
    return std::span(AllParts).subspan(first, count);
  };
  // All are laid out anew at once, as a name may have very many, which would move again and
  // again if each went into the middle of its list on its own. First each part's size, then where
  // its next definition goes.
  const auto names = static_cast<std::size_t>(Names.Count());
  std::vector<std::uint32_t> places(names * Parts);
  const auto placeOf = [&](NameId name, std::size_t part) -> std::uint32_t& {
    return places[static_cast<std::size_t>(name) * Parts + part];
  };
  std::size_t count = NameDefinitions.size();
  for (const ReachedDefinition& definition : added) {
    const std::span<const std::size_t> parts = partsOf(definition.Reach);
    for (const std::size_t part : parts) ++placeOf(definition.Name, part);
    count += parts.size();
  }
  std::vector<DefinitionRef> all(count);
  std::size_t next = 0;
  for (std::size_t number = 0; number < names; ++number) {
    const auto name = static_cast<NameId>(number);
    DefinitionsByReach& definitions = Names[name].Definitions;
    // The name's own parts where they lie now, before their ends change.
    std::array<std::span<const DefinitionRef>, Parts> own;
    for (std::size_t part = 0; part < Parts; ++part) own[part] = definitions.Part(part);
    const std::size_t first = next;
    // Suppose a name starts at 10 with part sizes 2, 1, 1, 0 and gains one project definition. Its
    // ends become 2, 4, 6, 6, and the new definition goes to 13 and 15, behind the old entries of
    // parts 1 and 2.
    for (std::size_t part = 0; part < Parts; ++part) {
      const std::size_t size = own[part].size() + placeOf(name, part);
      std::ranges::copy(own[part], all.begin() + static_cast<std::ptrdiff_t>(next));
      placeOf(name, part) = static_cast<std::uint32_t>(next + own[part].size());
      next += size;
      definitions.ends_[part] = static_cast<std::uint32_t>(next - first);
    }
    definitions.first_ = all.data() + first;
  }
  // Filling in the order of `added` keeps a part ascending by line only if the additions come in
  // that order and after the lines already there.
  for (const ReachedDefinition& definition : added) {
    for (const std::size_t part : partsOf(definition.Reach)) {
      all[placeOf(definition.Name, part)++] = definition.Ref;
    }
  }
  // The move hands over the buffer itself, so each `first_` set above stays valid. The old buffer
  // had to live until here, as the copies read from it.
  NameDefinitions = std::move(all);
}

// A returned number equal to the count of `Names` marks a new name, so the index and the table
// must grow together.
NameId RunTables::AddName(std::string_view name, std::uint32_t hash) {
  const int number = NameNumbers.Insert(name, hash);
  return number == Names.Count() ? Names.Add({}) : static_cast<NameId>(number);
}

const NameRecord* RunTables::FindName(std::string_view name) const {
  const std::optional<int> number = NameNumbers.Find(name);
  return number ? &Names[static_cast<NameId>(*number)] : nullptr;
}

// The number is registered before the record is added, while the count is still the index that the
// record will get. "Total" and "TOTAL" become two elements with one name.
ElementId RunTables::AddElement(const Spelling& spelling) {
  if (const std::optional<ElementId> known = FindMem(spelling.Text, spelling.Hash)) return *known;
  ElementNumbers.Add(spelling.Hash, MemTable.Count());
  return MemTable.Add({ElementNames.Keep(spelling.Text), AddName(spelling.Text, spelling.Hash)});
}

std::optional<ElementId> RunTables::FindMem(std::string_view name, std::uint32_t hash) const {
  const std::optional<int> number = ElementNumbers.Find(hash, [&](int candidate) {
    return MemTable[static_cast<ElementId>(candidate)].Name == name;
  });
  return number ? std::optional(static_cast<ElementId>(*number)) : std::nullopt;
}

// The passes fetch the hash slots, then the first candidates' records, and only then compare
// texts. Unknown spellings add an empty entry, so results stay in step with `spellings`.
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

// The search goes by name, so a definition in another letter case is found too.
Code RunTables::FindDef(ElementId element, LineIndex line) const {
  const ScopeRules scope(*this);
  const auto found = scope.FindDef(NameOf(element), scope.PlaceOf(line), Role::Read);
  return found ? (*this)[found->First].Code : Code::Undefined;
}

bool RunTables::ItsObject(std::string_view name) const {
  const NameRecord* record = FindName(name);
  return record != nullptr && record->IsObject;
}

// The lookup ignores letter case, so the exact spelling is compared afterwards: "account" finds
// the record of a module "Account" but gives false.
bool RunTables::IsClassName(std::string_view name) const {
  const NameRecord* record = FindName(name);
  const auto isSpelledSo = [&](ModuleIndex module) { return ClassNames[module] == name; };
  return record != nullptr && std::ranges::any_of(record->Modules, isSpelledSo);
}

}  // namespace quilmar

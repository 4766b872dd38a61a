/// The result of a run: everything that the browser, the reports and the clean-up read.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/symbol_table.h"
#include "engine/conditions.h"
#include "engine/element.h"
#include "engine/hash_slots.h"
#include "engine/keyword_table.h"
#include "engine/listed_lines.h"
#include "engine/name_index.h"
#include "engine/run_options.h"
#include "engine/syntax.h"
#include "engine/text_blocks.h"
#include "engine/token.h"
#include "platform/paths.h"

namespace quilmar {

/// Programs have about one name for every 400 bytes of source, seldom more than one for every 250.
inline constexpr std::int64_t BytesPerName = 400;
inline constexpr std::int64_t BytesPerNameAtMost = 250;

/// The routine list's entry for the part of a module before its first routine.
inline constexpr std::string_view DeclarationsEntry = " {Declarations}";

/// The references that reach one member through one module or class, such as "Account.Balance".
struct ClassRefRecord {
  std::string Text;
  /// Whether the member was found.
  bool Done = false;
  ModuleIndex Module = 0;
  std::vector<OccurrenceRef> Entries;
};

/// The declarations that had to wait for one type name.
struct OrphanRecord {
  std::string Name;
  std::vector<DefinitionRef> Entries;
};

/// A definition of a name, with its reach.
struct ReachedDefinition {
  NameId Name{};
  DefinitionRef Ref;
  quilmar::Reach Reach = Reach::Routine;
};

/// The definitions of one name by their reach, each part ascending by line. They lie in the
/// tables' `NameDefinitions`, the parts of a name one after the other.
class DefinitionsByReach {
 public:
  std::span<const DefinitionRef> InRoutines() const { return Part(0); }
  std::span<const DefinitionRef> InModules() const { return Part(1); }
  /// Those of `InModules` that every module sees without a qualifier.
  std::span<const DefinitionRef> InProject() const { return Part(2); }
  std::span<const DefinitionRef> InTypes() const { return Part(3); }

 private:
  friend struct RunTables;
  static constexpr std::size_t Parts = 4;

  std::span<const DefinitionRef> Part(std::size_t part) const {
    const std::uint32_t begin = part == 0 ? 0 : ends_[part - 1];
    return {first_ + begin, ends_[part] - begin};
  }

  const DefinitionRef* first_ = nullptr;
  /// Where each part ends, counted from `first_`.
  std::array<std::uint32_t, Parts> ends_{};
};

/// The language ignores letter case, while the element table keeps each spelling apart. Scope is
/// therefore a matter of names, not of elements.
struct NameRecord {
  DefinitionsByReach Definitions;
  /// The modules of this name; a project group can have several.
  std::vector<ModuleIndex> Modules;
  bool IsObject = false;
  bool IsProject = false;
};

/// The lines from `Begin` up to, but not including, `End`.
struct LineRange {
  LineIndex Begin = 0;
  LineIndex End = 0;

  bool Contains(LineIndex line) const { return line >= Begin && line < End; }
};

/// Names and source text in here are 8-bit text.
struct RunTables {
  RunTables() = default;
  // The names' records point into `NameDefinitions`, whose room a move takes along and a copy
  // would not.
  RunTables(const RunTables&) = delete;
  RunTables& operator=(const RunTables&) = delete;
  RunTables(RunTables&&) = default;
  RunTables& operator=(RunTables&&) = default;
  ~RunTables() = default;

  RunOptions Options;
  /// The switches that the run went by.
  SwitchScope Switches;

  // By module. A cancelled run has fewer `ModuleStarts` than files.
  std::vector<Path> FilePaths;
  std::vector<std::string> ClassNames;
  std::vector<std::vector<std::string>> FormControls;
  std::vector<LineIndex> ModuleStarts;
  /// Of each file that was read to its end, for telling later whether it is still the same.
  std::vector<std::size_t> FileDigests;

  // By routine slot, in listing order.
  std::vector<std::string> RoutineNames;
  std::vector<LineIndex> RoutineStarts;

  /// The item data of a line is its 0-based line in the file, or -1 for the header that stands for
  /// a designer block. The listing keeps the files' texts.
  ListedLines Listing;
  /// The lines read, listed or not.
  int TotalLines = 0;
  /// False after a cancel, when what looks unreferenced may be used by a line that was never read.
  bool IsComplete = true;

  Table<ElementId, ElementRecord> MemTable;
  HashSlots ElementNumbers;
  /// The elements' names.
  TextBlocks ElementNames;
  /// The elements to show, ordered by name and character code.
  std::vector<ElementId> MemIndex;
  /// The same elements by name regardless of letter case, each spelling of a name in the order
  /// above: the order of the browser's lists.
  std::vector<ElementId> FoldedIndex;

  Table<NameId, NameRecord> Names;
  NameIndex NameNumbers;
  /// The definitions of all names, to which each name's `Definitions` refers.
  std::vector<DefinitionRef> NameDefinitions;

  LanguageSyntax Syntax;
  KeywordTable TranslateTable;
  /// For each row of `TranslateTable`, the lines on which it governed a statement.
  Table<KeywordRow, std::vector<LineIndex>> KeyUsage;

  Table<ClassRefId, ClassRefRecord> ClassRefs;
  std::vector<OrphanRecord> Orphans;

  int FileCount() const { return static_cast<int>(FilePaths.size()); }
  int ModuleCount() const { return static_cast<int>(ModuleStarts.size()); }
  int RoutineCount() const { return static_cast<int>(RoutineStarts.size()); }
  int LineCount() const { return Listing.ListCount(); }

  /// The module and the routine slot that a listed line belongs to.
  ModuleIndex ModuleOf(LineIndex line) const;
  RoutineSlot RoutineOf(LineIndex line) const;

  LineRange ModuleLines(ModuleIndex module) const;
  LineRange RoutineLines(RoutineSlot slot) const;

  /// A line's number within its module or routine, from 1.
  int ModuleOffset(LineIndex line) const;
  int RoutineOffset(LineIndex line) const;

  /// A listed line without its number.
  std::string_view SourceText(LineIndex line) const { return Listing.Text(line); }

  Definition& operator[](DefinitionRef ref) { return MemTable[ref.Element].Definitions[ref.Index]; }
  Occurrence& operator[](OccurrenceRef ref) { return MemTable[ref.Element].Occurrences[ref.Index]; }
  const Definition& operator[](DefinitionRef ref) const {
    return MemTable[ref.Element].Definitions[ref.Index];
  }
  const Occurrence& operator[](OccurrenceRef ref) const {
    return MemTable[ref.Element].Occurrences[ref.Index];
  }

  /// The number of `name` in any letter case; a new name is added.
  NameId AddName(std::string_view name) { return AddName(name, NameIndex::HashOf(name)); }
  /// The same for a name whose `NameIndex::HashOf` is known.
  NameId AddName(std::string_view name, std::uint32_t hash);
  const NameRecord* FindName(std::string_view name) const;
  const NameRecord& NameOf(ElementId element) const { return Names[MemTable[element].Identity]; }

  void AddObject(std::string_view name) { Names[AddName(name)].IsObject = true; }

  /// Gives the names the definitions of `added`: each after those of its name and reach that the
  /// name has or that come before it, and one that the project sees among the module's too.
  void AddNameDefinitions(std::span<const ReachedDefinition> added);

  /// Work that the workers share out over all elements takes them in runs of this many, a run on
  /// one worker.
  static constexpr int ElementsPerRun = 2048;
  /// The numbers of a run's elements, from `Begin` below `End`.
  struct ElementRun {
    int Begin = 0;
    int End = 0;
  };
  int ElementRunCount() const { return (MemTable.Count() + ElementsPerRun - 1) / ElementsPerRun; }
  ElementRun ElementRunAt(int run) const {
    return {run * ElementsPerRun, std::min(MemTable.Count(), (run + 1) * ElementsPerRun)};
  }

  /// Calls `visit(ref, definition)` for each definition, element by element and in each element's
  /// order; or only for those of the elements of `run`.
  template <typename Visit>
  void EachDefinition(Visit visit) const {
    EachDefinitionOf(*this, {0, MemTable.Count()}, visit);
  }
  template <typename Visit>
  void EachDefinition(Visit visit) {
    EachDefinitionOf(*this, {0, MemTable.Count()}, visit);
  }
  template <typename Visit>
  void EachDefinition(ElementRun run, Visit visit) const {
    EachDefinitionOf(*this, run, visit);
  }

  /// The element spelled exactly so; a new one is added.
  ElementId AddElement(std::string_view name) {
    return AddElement({name, NameIndex::HashOf(name)});
  }
  /// The same for a spelling whose hash is known. The elements are found by the hash of their
  /// names, which all spellings of a name share, and told apart by their texts.
  ElementId AddElement(const Spelling& spelling);
  std::optional<ElementId> FindMem(std::string_view name) const {
    return FindMem(name, NameIndex::HashOf(name));
  }
  std::optional<ElementId> FindMem(std::string_view name, std::uint32_t hash) const;
  /// Adds the elements of many spellings to the end of `found` at once, so that the memory of each
  /// lookup is fetched while the others are made.
  void AppendMems(std::span<const Spelling> spellings,
                  std::vector<std::optional<ElementId>>& found) const;
  /// The code of the definition that `element` denotes on `line`; `Code::Undefined` for none.
  Code FindDef(ElementId element, LineIndex line) const;

  /// Whether `name` is a known object, class or module, in any letter case.
  bool ItsObject(std::string_view name) const;

  /// Whether `name` is exactly the name of one of the run's modules.
  bool IsClassName(std::string_view name) const;

 private:
  template <typename Tables, typename Visit>
  static void EachDefinitionOf(Tables& tables, ElementRun run, Visit& visit) {
    // Each element's definitions lie apart from its record: those a few elements on are fetched
    // while these are visited.
    constexpr int Ahead = 8;
    for (int number = run.Begin; number < run.End; ++number) {
      if (number + Ahead < run.End) {
        __builtin_prefetch(
            tables.MemTable[static_cast<ElementId>(number + Ahead)].Definitions.data());
      }
      const auto element = static_cast<ElementId>(number);
      auto& definitions = tables.MemTable[element].Definitions;
      for (int index = 0; index < std::ssize(definitions); ++index) {
        visit(DefinitionRef{element, index}, definitions[index]);
      }
    }
  }
};

inline std::size_t Digest(std::string_view bytes) { return std::hash<std::string_view>()(bytes); }

/// The last index of ascending `starts` whose line is not after `line`; -1 when there is none.
int FindSlot(LineIndex line, const std::vector<LineIndex>& starts);

}  // namespace quilmar

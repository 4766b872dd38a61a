/// What the scan of one module records before the run's tables take it, and the scan itself.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/apart.h"
#include "engine/element.h"
#include "engine/keyword_table.h"
#include "engine/module_reading.h"
#include "engine/name_index.h"
#include "engine/pass_notes.h"
#include "engine/run_options.h"
#include "engine/syntax.h"

namespace quilmar {

struct RunTables;

/// What the scanners may know of the project's names: what the pre-scan has learnt of them, which
/// nothing changes while the files are parsed.
class NameFacts {
 public:
  struct Facts {
    bool IsObject = false;
    bool IsProject = false;
    /// Whether it is the name of one of the run's modules.
    bool IsModule = false;
  };

  /// Takes the facts of the names that `tables` hold now.
  explicit NameFacts(const RunTables& tables);

  /// The facts of `name` in any letter case, with their number; none for a name that the
  /// pre-scan did not meet.
  const Facts* Find(std::string_view name) const;
  int Count() const { return index_.Count(); }
  const Facts& operator[](int number) const { return facts_[number]; }
  /// The number of `name`, in any letter case, where it names a project but none of its modules;
  /// such a name before a dot may be the project's.
  std::optional<int> ProjectNumber(std::string_view name) const;
  /// Whether `ProjectNumber` tells of the name with this number.
  bool IsProjectNumber(int number) const {
    return std::ranges::find(projects_, number) != projects_.end();
  }

 private:
  NameIndex index_;
  std::vector<Facts> facts_;
  /// The few names of which `ProjectNumber` tells.
  std::vector<int> projects_;
};

/// What the scan of every module goes by.
struct ScanRules {
  const RunOptions& Options;
  const KeywordTable& Keywords;
  const LanguageSyntax& Syntax;
  const NameFacts& Names;
  /// The keywords that names of the whole project borrow.
  const std::vector<KeywordRow>& BorrowedInProject;
};

/// The scan refers to the module's own elements, occurrences, definitions and names by numbers of
/// its own, for which `ModuleEntry` finds the run's and which `ScanNumbers` then maps:
/// - an element is a *slot*: one of the reading's spellings, which include the words that the
///   scanners made up, such as a dotted name recorded whole;
/// - an `OccurrenceRef` holds a slot and the occurrence's place in `ScanRecords::Occurrences`;
/// - a `DefinitionRef` holds a slot and the definition's place in `ScanRecords::Definitions`;
/// - a `NameId` is a place in `ModuleScan::Names`;
/// - a member use is a place in the module's own `Notes.Members`;
/// - a line counts the module's listed lines from 0.
struct ScannedOccurrence {
  int Slot = 0;
  /// Where the word began, and the code that it was recorded with, for the trace.
  int Column = 0;
  Code RecordedAs = Code::Plain;
  Occurrence Value;
};

struct ScannedDefinition {
  int Occurrence = 0;
  quilmar::Reach Reach = Reach::Routine;
  Definition Value;
};

/// A name that the scanners asked for: a text, or the name that a slot's element belongs to. The
/// text lies in the module's reading or in the scan.
struct ScannedName {
  std::string_view Text;
  /// The text's `NameIndex::HashOf`.
  std::uint32_t Hash = 0;
  std::optional<int> OfSlot;
};

/// An entry of the routine list.
struct ScannedRoutine {
  std::string Name;
  LineIndex Start = 0;
  /// Whether a routine begins there, whose name the trace then shows.
  bool Begins = false;
};

/// A line on which a keyword governed a statement.
struct KeywordUse {
  KeywordRow Row{};
  LineIndex Line = 0;
};

/// The lists of notes that the scan fills, as `ModuleScan::NoteCounts` counts them.
enum class NoteList : std::uint8_t {
  StoredValues,
  Members,
  Declarations,
  Allocations,
  CallsByName,
  ScriptObjects,
  DesignerSettings,
  Flows,
  Routines,
  KeywordUses,
  Interfaces,
  UnnamedMembers,
  DefaultMember,
};
inline constexpr int NoteListCount = 13;

/// One thing that the run's tables are to take, in the order the scan did it.
struct ScanStep {
  enum class Kind : std::uint8_t {
    Occurrence,  ///< `ScanRecords::Occurrences[Index]`.
    Definition,  ///< `ScanRecords::Definitions[Index]`.
    Name,        ///< `ModuleScan::Names[Index]`, which the run's tables number now.
    Routine,     ///< `ModuleScan::Routines[Index]`.
    Notes,       ///< The list `List` has grown to `Index` entries.
  };
  Kind What = Kind::Occurrence;
  NoteList List = NoteList::StoredValues;
  std::uint32_t Index = 0;
};

/// Where the steps of a line end, and what the trace of the parse says after them.
struct ScannedLine {
  enum class Step : std::uint8_t { Unchanged, Recorded, KeywordTaken };
  std::uint32_t StepsEnd = 0;
  /// How many occurrences the module has recorded by the end of the line.
  std::uint32_t OccurrencesEnd = 0;
  /// The keyword taken last, where the line took one.
  std::optional<KeywordRow> Keyword;
  Step TraceStep = Step::Unchanged;
};

/// The notes of one module's scan, which are the run's in the module's own numbers, each in a list
/// that keeps its room from module to module.
struct ScanNotes {
  std::vector<StoredValue> StoredValues;
  std::vector<MemberUse> Members;
  std::vector<Declaration> Declarations;
  std::vector<Allocation> Allocations;
  std::vector<CallByName> CallsByName;
  std::vector<ScriptObject> ScriptObjects;
  std::vector<DesignerSetting> DesignerSettings;
  std::vector<FlowNote> Flows;
  std::vector<RoutineNote> Routines;
};

/// What a module's scan records for the run's tables, which the `ModuleWriter` takes along once
/// the run's thread has given everything its number.
struct ScanRecords {
  std::vector<ScanStep> Steps;
  /// The steps that the run's thread takes itself, by their places in `Steps`: the first
  /// occurrence of each of the module's slots, which may be a new element, and each definition,
  /// name and routine. The `ModuleWriter` takes all.
  std::vector<std::uint32_t> EntrySteps;
  std::vector<ScannedOccurrence> Occurrences;
  std::vector<ScannedDefinition> Definitions;
  ScanNotes Notes;
  std::vector<KeywordUse> KeywordUses;
  /// What the module's notes gain.
  std::vector<NameId> Interfaces;
  std::vector<NameId> UnnamedMembers;
  /// Each name that became the default member, of which the last counts.
  std::vector<NameId> DefaultMembers;

  void Clear();
};

struct alignas(ThreadApart) ModuleScan {
  ScanRecords Records;
  /// For the start of the module, each of the reading's lines, and the end of the module.
  std::vector<ScannedLine> Lines;

  std::vector<ScannedName> Names;
  /// The texts of `Names` in any letter case, by their places there: each is asked for once.
  NameIndex NameNumbers;
  std::vector<int> NamePlaces;
  std::vector<ScannedRoutine> Routines;
  /// How many entries of each note list the steps have announced.
  std::uint32_t NoteCounts[NoteListCount] = {};

  /// Whether the scan took a project's name before a dot for a prefix, because no module before
  /// this one defines a variable of that name; the run's tables can tell only once they are there.
  bool AssumedProjectNamesFree = false;
  /// Whether the scan went through to the end; a stopped one did not.
  bool Complete = false;
  /// What the scanners threw, which ended the scan, and the entry of `Lines` that it ended.
  std::exception_ptr Failure;
  int FailedLine = -1;

  void Clear();
};

/// The run's numbers for what a module's scan numbered on its own, as the run's thread gives them.
struct ScanNumbers {
  /// A definition, with the name of its element.
  struct NamedDefinition {
    DefinitionRef Ref;
    NameId Name{};
  };

  ModuleIndex Module = 0;
  /// Where the module's listed lines begin.
  LineIndex Start = 0;
  /// By slot, the element where it is known.
  std::vector<std::optional<ElementId>> Elements;
  std::vector<OccurrenceRef> Occurrences;
  std::vector<NamedDefinition> Definitions;
  std::vector<NameId> Names;
  /// Where the module's member uses begin in the run's list.
  int MembersBefore = 0;

  ElementId Element(ElementId slot) const { return Elements[static_cast<int>(slot)].value(); }
  OccurrenceRef Occurrence(OccurrenceRef scanned) const { return Occurrences[scanned.Index]; }
  DefinitionRef Definition(DefinitionRef scanned) const { return Definitions[scanned.Index].Ref; }
  NameId Name(NameId scanned) const { return Names[static_cast<std::size_t>(scanned)]; }
  std::optional<NameId> Name(std::optional<NameId> scanned) const {
    return scanned ? std::optional(Name(*scanned)) : std::nullopt;
  }
  Context Usage(Context scanned) const {
    const std::optional<ElementId> qualifier = scanned.AsQualifier();
    return qualifier ? Context::Qualifier(Element(*qualifier)) : scanned;
  }
  int Use(int scanned) const { return scanned < 0 ? scanned : scanned + MembersBefore; }
  LineIndex Line(LineIndex scanned) const { return scanned + Start; }
};

/// What a module's scan knows beforehand.
struct ScanFacts {
  const ModuleFacts& File;
  const ModuleNotes& Notes;
  /// The module's number in the run.
  ModuleIndex Module = 0;
  /// The project names for which modules before this one define variables, where the scan has to
  /// be told; by their numbers in `NameFacts`.
  std::vector<int> DefinedProjectNames;
};

/// Reads the module by `ReadModule` and records each line as it is read, until the end, a fault,
/// or until `stopped` is set. Whatever `reading` and `scan` held before goes, but the scan's room
/// is used again. It touches no table of the run.
void ReadAndScanModule(const ScanFacts& facts, const ReadingRules& readingRules,
                       const ScanRules& rules, const std::atomic<bool>& stopped,
                       ModuleReading& reading, ModuleScan& scan);

}  // namespace quilmar

/// Records the names that the scanners find in one module, in the module's own numbers.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/module_scan.h"
#include "engine/pass_trace.h"
#include "engine/token.h"

namespace quilmar {

/// How a statement uses a name.
struct Use {
  Context Usage;
  quilmar::Role Role = Role::Read;
};

/// References are only noted here. They are looked up after the last file, when every definition
/// is known and no early guess can mark the wrong one as used. The recorder touches no table of
/// the run, so that a module is recorded on any thread while the run's tables take the one before:
/// what it records goes to the module's `ModuleScan`, in the numbers that the scan explains.
class Recorder {
 public:
  /// `reading` is the module's, which numbers the words that the scanners make up among its
  /// spellings; `module` is what the pre-scan learnt of the module, and `definedProjectNames` what
  /// `ScanFacts` says of the modules before it.
  Recorder(const ScanRules& rules, ModuleScan& scan, PassTrace& trace, ModuleReading& reading,
           const ModuleNotes& module, std::span<const int> definedProjectNames);

  const ScanRules& Rules() const { return rules_; }
  ScanNotes& Notes() { return scan_.Records.Notes; }
  const ModuleNotes& Module() const { return module_; }

  /// Records one occurrence of `word`.
  OccurrenceRef Mainline(const Token& word, Code code, Use use);
  /// An occurrence that has been recorded.
  Occurrence& Recorded(OccurrenceRef occurrence) {
    return scan_.Records.Occurrences[occurrence.Index].Value;
  }

  /// Makes a definition of the occurrence, which has to be its element's latest.
  DefinitionRef Define(OccurrenceRef occurrence, Definition definition, Reach reach);
  Definition& Defined(DefinitionRef definition) {
    return scan_.Records.Definitions[definition.Index].Value;
  }

  /// Puts the occurrence's context aside until the resolution is over, and gives it `interim`.
  void StoreValues(OccurrenceRef occurrence, Context interim);

  /// The number of `name` in any letter case. The text has to last as long as the scan.
  NameId AddName(std::string_view name);
  /// The name that `element` is a spelling of.
  NameId NameOf(ElementId element);
  /// How `element` is spelled.
  std::string_view TextOf(ElementId element) const;

  void AddInterface(NameId name) { scan_.Records.Interfaces.push_back(name); }
  void AddUnnamedMember(NameId name) { scan_.Records.UnnamedMembers.push_back(name); }
  void SetDefaultMember(NameId name) { scan_.Records.DefaultMembers.push_back(name); }

  /// Adds an entry to the routine list.
  void AddRoutineEntry(std::string_view name, LineIndex start);

  void BeginRoutine(std::string_view name, Entity entity, LineIndex start);
  void EndRoutine() { routine_.reset(); }
  bool InRoutine() const { return routine_.has_value(); }

  /// Whether `word` is the name of the function or Property Get being read.
  bool IsResult(std::string_view word) const;

  /// Whether the routine being read runs when the module's object is made.
  bool InStartUpHandler() const;

  /// Whether a variable, routine or member at module level is named like the project whose
  /// number in `NameFacts` is `project`, so far. Where none is, the answer depends on the modules
  /// before this one, and the scan says so.
  bool DefinesProjectName(int project);

  Context BuiltInContext(BuiltIn row) const { return Context::Keyword(rules_.Keywords.Row(row)); }

  /// Announces the notes of the line that has just been read as steps of their own.
  void EndLine();

 private:
  int SlotOf(const Token& word);
  /// Adds a step, which the run's thread takes itself where `entered`.
  void Step(ScanStep::Kind kind, std::size_t index, bool entered = true) {
    ScanRecords& records = scan_.Records;
    if (entered) records.EntrySteps.push_back(static_cast<std::uint32_t>(records.Steps.size()));
    records.Steps.push_back({.What = kind, .Index = static_cast<std::uint32_t>(index)});
  }

  const ScanRules& rules_;
  ModuleScan& scan_;
  PassTrace& trace_;
  ModuleReading& reading_;
  const ModuleNotes& module_;
  /// Whether the module has recorded an occurrence of each slot yet.
  std::vector<bool> slotsMet_;
  /// The project names that modules before this one, or this one so far, define.
  std::vector<int> definedProjectNames_;
  /// The kind of the routine being read; its name is in the trace.
  std::optional<Entity> routine_;
};

}  // namespace quilmar

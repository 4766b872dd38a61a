/// Enters what the scan of one module recorded into the run's tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/module_scan.h"
#include "engine/module_writer.h"
#include "engine/pass_notes.h"
#include "engine/pass_trace.h"
#include "engine/run_tables.h"

namespace quilmar {

/// Takes a module's scan line by line, as the parse comes to each line, so that the tables of a
/// parse that stops within the module hold just what its lines so far recorded. It turns the
/// scan's own numbers into the run's, and numbers new elements and names in the order in which the
/// scanners met them, as if they had recorded straight into the tables.
class ModuleEntry {
 public:
  /// What the entry of a module turns into the run's numbers, kept for the room of its lists.
  struct Numbers {
    /// By slot, the element where it is known.
    std::vector<std::optional<ElementId>> Elements;
    std::vector<OccurrenceRef> Occurrences;
    std::vector<DefinitionRef> Definitions;
    /// By the scan's name, where it is a text.
    std::vector<NameId> Names;
    /// The name of the routine that the trace shows, which outlasts the module's scan.
    std::string Routine;
  };

  /// The module's listed lines begin at `start`. The reading and the scan have to outlive it;
  /// `numbers` are used again for each module.
  ModuleEntry(RunTables& tables, ModuleWriter& writer, PassNotes& notes, PassTrace& trace,
              ModuleIndex module, const ModuleReading& reading, const ModuleScan& scan,
              LineIndex start, Numbers& numbers);

  /// Enters the steps of the scan's next entry of `Lines`: the start of the module, one of its
  /// lines, or its end. Throws what the scanners threw there.
  void EnterLine();

 private:
  ElementId ElementOf(int slot);
  ElementId Element(ElementId slot) const {
    return numbers_.Elements[static_cast<int>(slot)].value();
  }
  OccurrenceRef Occurrence(OccurrenceRef scanned) const {
    return numbers_.Occurrences[scanned.Index];
  }
  DefinitionRef Definition(DefinitionRef scanned) const {
    return numbers_.Definitions[scanned.Index];
  }
  NameId Name(NameId scanned) const;
  std::optional<NameId> Name(std::optional<NameId> scanned) const;
  Context Usage(Context scanned) const;
  int Use(int scanned) const { return scanned < 0 ? scanned : scanned + membersBefore_; }
  LineIndex Line(LineIndex scanned) const { return scanned + start_; }

  void EnterOccurrence(const ScannedOccurrence& scanned);
  void EnterDefinition(const ScannedDefinition& scanned);
  void EnterRoutine(const ScannedRoutine& scanned);
  /// Gives the definitions made since the last call the names that their lines have numbered.
  void FinishDefinitions();
  void EnterNotes(NoteList list, std::uint32_t count);
  void EnterFlow(FlowNote flow);

  RunTables& tables_;
  ModuleWriter& writer_;
  PassNotes& notes_;
  PassTrace& trace_;
  const ModuleIndex module_;
  const ModuleReading& reading_;
  const ModuleScan& scan_;
  const LineIndex start_;
  /// The module's member uses begin there in the run's list.
  const int membersBefore_;

  Numbers& numbers_;
  std::size_t finished_ = 0;
  std::uint32_t entered_[NoteListCount] = {};
  std::size_t nextLine_ = 0;
  std::uint32_t nextStep_ = 0;
};

}  // namespace quilmar

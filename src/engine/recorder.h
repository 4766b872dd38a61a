/// Enters the names that the scanners find in one module into the run's tables.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/module_writer.h"
#include "engine/pass_notes.h"
#include "engine/pass_trace.h"
#include "engine/run_tables.h"
#include "engine/token.h"

namespace quilmar {

/// From where a definition can be seen without a qualifier.
enum class Reach { Routine, Module, Project, Type };

/// How a statement uses a name.
struct Use {
  Context Usage;
  quilmar::Role Role = Role::Read;
};

/// References are only noted here. They are looked up after the last file, when every definition
/// is known and no early guess can mark the wrong one as used.
class Recorder {
 public:
  /// `spellings` are the different texts of the module's tokens.
  Recorder(RunTables& tables, ModuleWriter& writer, PassNotes& notes, PassTrace& trace,
           std::span<const Spelling> spellings);

  RunTables& Tables() { return tables_; }
  PassNotes& Notes() { return notes_; }
  ModuleNotes& Module() { return notes_.Modules[tables_.ModuleCount() - 1]; }

  /// Has the memory fetched where occurrences of `words` would go, for a recording soon after,
  /// where the recording goes there at once.
  void Prefetch(std::span<const Token> words) const;

  /// Records one occurrence of `word`.
  OccurrenceRef Mainline(const Token& word, Code code, Use use);
  /// An occurrence that the statement being scanned has recorded.
  Occurrence& Recorded(OccurrenceRef occurrence) { return writer_.Recorded(occurrence); }

  /// Makes a definition of the occurrence, which has to be its element's latest.
  DefinitionRef Define(OccurrenceRef occurrence, Definition definition, Reach reach);

  /// Puts the occurrence's context aside until the resolution is over, and gives it `interim`.
  void StoreValues(OccurrenceRef occurrence, Context interim);

  /// Adds an entry to the routine list.
  void AddRoutineEntry(std::string_view name, LineIndex start);

  void BeginRoutine(std::string_view name, Entity entity, LineIndex start);
  void EndRoutine() { routine_.reset(); }
  bool InRoutine() const { return routine_.has_value(); }

  /// Whether `word` is the name of the function or Property Get being read.
  bool IsResult(std::string_view word) const;

  /// Whether the routine being read runs when the module's object is made.
  bool InStartUpHandler() const;

  Context BuiltInContext(BuiltIn row) const {
    return Context::Keyword(tables_.TranslateTable.Row(row));
  }

 private:
  RunTables& tables_;
  ModuleWriter& writer_;
  PassNotes& notes_;
  PassTrace& trace_;
  /// The kind of the routine being read; its name is in the trace.
  std::optional<Entity> routine_;
  /// The element of each of the module's spellings that is known.
  std::vector<std::optional<ElementId>> elements_;
};

}  // namespace quilmar

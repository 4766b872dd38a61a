/// What the passes over the files put aside for the resolution after the last file.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/element.h"
#include "engine/first_pass.h"

namespace quilmar {

struct ModuleNotes {
  /// A standard module has no objects, and its public names need no qualifier.
  bool IsStandard = false;
  /// Its class says that programs outside the project may use it.
  bool IsExposed = false;
  /// It is exposed, and its project is a component whose clients are not part of the run.
  bool ServesClients = false;
  std::vector<BorrowedKeyword> BorrowedKeywords;
  /// The classes named by Implements.
  std::vector<NameId> Interfaces;
  /// The members that the language calls without naming them, such as an enumerator.
  std::vector<NameId> UnnamedMembers;
  /// The one of them that `object(1)` stands for.
  std::optional<NameId> DefaultMember;
};

/// A statement's context for an occurrence that holds a qualifier or a link for the time being.
struct StoredValue {
  OccurrenceRef Occurrence;
  Context Usage;
};

/// One name behind a dot.
struct MemberUse {
  OccurrenceRef Member;
  ElementId Qualifier{};
  /// The qualifier's own place among the member uses, when it stands behind a dot too.
  std::optional<int> QualifierUse;
  /// Whether arguments stand between the qualifier and the dot.
  bool Indexed = false;
};

/// A variable or parameter that is waiting to learn what kind of type it has.
struct Declaration {
  OccurrenceRef Occurrence;
  DefinitionRef Definition;
  ElementId TypeWord{};
  /// The context that its As gives.
  Context Clause;
  bool AsNew = false;
};

/// Set variable = New Type.
struct Allocation {
  OccurrenceRef Variable;
  NameId Type{};
  /// Whether this happens while the module's object comes into being.
  bool AtStartUp = false;
};

/// A call that names a member in a string: CallByName obj, "Refresh", VbMethod.
struct CallByName {
  LineIndex Line = 0;
  std::string Member;
  quilmar::Role Role = Role::Read;
};

/// A script engine's AddObject "name", object: scripts may use whatever the object offers.
struct ScriptObject {
  LineIndex Line = 0;
  /// The object as a qualified name, such as Me or m_host.Settings.
  std::vector<std::string> Parts;
};

/// A property that a form's designer block sets for one of its controls.
struct DesignerSetting {
  /// The listed line; none where the designer block is not listed.
  std::optional<LineIndex> Line;
  NameId ControlType{};
  NameId Property{};
};

/// A name that a line under a false #If mentions.
struct InactiveName {
  std::string Text;
  /// Whether it stands behind a dot.
  bool IsMember = false;
  /// The listed line, where inactive lines are listed.
  std::optional<LineIndex> Line;
  /// A listed line whose routine and module are those of the name, as far as there is one.
  LineIndex Anchor = 0;
  ModuleIndex Module = 0;
  /// Whether it stands outside every routine of its build, as after an End Sub in its branch.
  bool AtModuleLevel = false;
};

/// A file as the pre-scan read it, for the parse pass to take from there.
struct SourceText {
  std::string Bytes;
  std::size_t Digest = 0;
  /// The line ends in it.
  std::size_t LineEnds = 0;
};

/// What an expression gives, as far as it can be an object.
enum class ValueKind : std::uint8_t {
  None,     ///< No object: a number, a string, Nothing, or what operators make.
  Name,     ///< What a name gives, with its members and arguments: `Name` is its last part.
  New,      ///< A new object of the class `Type`.
  Created,  ///< What CreateObject or GetObject makes of the literal `Type`.
  Library,  ///< What one of the language's functions gives.
  Unknown,  ///< An object that the parse cannot follow.
};

struct ValueNote {
  ValueKind Kind = ValueKind::None;
  OccurrenceRef Name;
  /// The member use that `Name` is, or -1 for a name without a qualifier.
  int Use = -1;
  NameId Type{};
};

/// Where a value goes.
enum class FlowKind : std::uint8_t {
  Assign,            ///< To the name whose last part is `Target`.
  Argument,          ///< To the routine that `Target` calls, at `Position` or `Named`.
  Each,              ///< For Each `Target` In the value.
  Escape,            ///< Into one of the language's functions.
  Expose,            ///< The object's address is handed out, as ObjPtr does.
  Pin,               ///< The variable's address is handed out, as VarPtr does, and may be written.
  UnknownArguments,  ///< `Target` is called with arguments that cannot be told apart.
};

struct FlowNote {
  FlowKind Kind = FlowKind::Assign;
  OccurrenceRef Target;
  /// The member use that `Target` is, or -1.
  int TargetUse = -1;
  int Position = 0;
  std::optional<NameId> Named;
  ValueNote Value;
};

/// A routine's parameters in their order.
struct RoutineNote {
  DefinitionRef Routine;
  std::vector<DefinitionRef> Parameters;
  /// Whether the last of them takes all the remaining arguments.
  bool EndsInParamArray = false;
};

/// Every list is in reading order.
struct PassNotes {
  std::vector<ModuleNotes> Modules;
  /// Each file is read once; once the parse is over, the listing keeps the texts whose lines it
  /// shows.
  std::vector<SourceText> Sources;
  std::vector<StoredValue> StoredValues;
  std::vector<MemberUse> Members;
  std::vector<Declaration> Declarations;
  std::vector<Allocation> Allocations;
  std::vector<CallByName> CallsByName;
  std::vector<ScriptObject> ScriptObjects;
  std::vector<DesignerSetting> DesignerSettings;
  std::vector<InactiveName> InactiveNames;
  /// There are about as many as member uses: a deque takes no spare room for them while they grow.
  std::deque<FlowNote> Flows;
  std::vector<RoutineNote> Routines;
};

}  // namespace quilmar

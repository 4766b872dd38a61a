/// All that a run knows about one name: where it is defined and where it occurs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/code.h"
#include "engine/context.h"
#include "engine/ids.h"

namespace quilmar {

/// What a definition makes, where its code leaves that open: a type and a variable of that type
/// share one letter, and so do all routines.
enum class Entity : std::uint8_t {
  Data,
  EventSource,  ///< A control, or a variable declared WithEvents.
  Sub,
  Function,
  PropertyGet,
  PropertyLet,
  PropertySet,
  Event,
  Type,
  Label,
  Allocation,  ///< A Set statement that gives a variable a new object.
};

/// What keeps a definition in use where no line of the run can show it. Scripts, calls by name
/// and designer blocks that are listed have lines of their own.
enum class Keeper : std::uint8_t {
  Clients = 1,       ///< Programs that use the component that it belongs to.
  Designer = 2,      ///< A designer block that is not listed, which sets a user control's property.
  InactiveCode = 4,  ///< Lines that other switch values would compile, and are not listed.
  Accessor = 8,      ///< Another accessor of the same property, as the Properties window uses it.
  /// Its type is used. A record's every field counts, since calls into libraries, files and
  /// copies of memory depend on its layout.
  Layout = 16,
};

/// A set of keepers.
class Keepers {
 public:
  void Add(Keeper keeper) { bits_ |= static_cast<std::uint8_t>(keeper); }
  void Add(Keepers other) { bits_ |= other.bits_; }
  bool Has(Keeper keeper) const { return (bits_ & static_cast<std::uint8_t>(keeper)) != 0; }
  bool Any() const { return bits_ != 0; }

 private:
  std::uint8_t bits_ = 0;
};

struct Definition {
  LineIndex Line = 0;
  /// The name after As, unless the type is one of the language's own.
  std::optional<NameId> TypeName;
  quilmar::Code Code = Code::Other;
  quilmar::Entity Entity = Entity::Data;
  /// Whether anything uses it: a reference, or the language itself as with an event handler.
  bool Referenced = false;
  /// Whether a routine has more than one parameter: for a Let or Set, one besides the value.
  bool TakesIndex = false;
  /// Whether it belongs to its module's interface: declared at module level, neither Private nor
  /// Friend. Only such members can be called by name or from outside the project.
  bool IsPublic = false;
  /// Whether it is declared As one of the language's types that hold no object, such as Long or
  /// String, and not As Variant or without a type.
  bool OfPlainType = false;
  bool IsParameter = false;
  /// Whether it is declared with bounds, or with empty parentheses, so that an index gives an
  /// element of its type.
  bool IsArray = false;
  /// Why it is used besides the references that the run has recorded.
  Keepers KeptBy;

  /// Marks it as used for `keeper`'s sake.
  void Keep(Keeper keeper) {
    Referenced = true;
    KeptBy.Add(keeper);
  }
};

/// What a statement does with a name, which narrows down the definitions it can denote.
enum class Role : std::uint8_t {
  Read,
  Let,       ///< It is assigned a value.
  Set,       ///< It is assigned an object.
  Result,    ///< It is a function's own name, standing for its result.
  TypeName,  ///< It follows As or New.
  Jump,      ///< It follows GoTo, GoSub or Resume.
  Raise,     ///< It follows RaiseEvent.
  Defines,   ///< This is the definition itself.
};

struct Occurrence {
  LineIndex Line = 0;
  Context Usage;
  quilmar::Code Code = Code::Plain;
  quilmar::Role Role = Role::Read;
  /// Whether arguments follow the name.
  bool Indexed = false;
};

/// Every definition has an occurrence of its own. Both lists ascend by line.
struct ElementRecord {
  /// Kept by the run's tables.
  std::string_view Name;
  /// What it has in common with the other spellings of its name.
  NameId Identity{};
  std::vector<Definition> Definitions;
  std::vector<Occurrence> Occurrences;

  bool IsLiteral() const { return Name.starts_with('"') || Name.starts_with('&'); }

  std::span<const Occurrence> OccurrencesOn(LineIndex line) const {
    return {std::ranges::lower_bound(Occurrences, line, {}, &Occurrence::Line),
            std::ranges::upper_bound(Occurrences, line, {}, &Occurrence::Line)};
  }
};

/// Names one entry of an element's `Occurrences`.
struct OccurrenceRef {
  ElementId Element{};
  int Index = 0;
};

/// From where a definition can be seen without a qualifier.
enum class Reach : std::uint8_t { Routine, Module, Project, Type };

/// Names one entry of an element's `Definitions`.
struct DefinitionRef {
  ElementId Element{};
  int Index = 0;
};

}  // namespace quilmar

#include "engine/outside_uses.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/definition_runs.h"
#include "engine/object_types.h"
#include "engine/scope_rules.h"
#include "platform/text.h"

namespace quilmar {
namespace {

class OutsideUses {
 public:
  OutsideUses(RunTables& tables, const PassNotes& notes, int workers)
      : tables_(tables),
        notes_(notes),
        scope_(tables),
        types_(tables),
        interfaces_(tables.ModuleCount()),
        objectModules_(ObjectModules(notes)) {
    // One pass over the many definitions finds all that the marks start from.
    struct Found {
      std::vector<std::pair<ModuleIndex, DefinitionRef>> Public;
      std::vector<DefinitionRef> UserTypes;
      std::vector<DefinitionRef> Fields;
    };
    FindInDefinitions<Found>(
        tables, workers,
        [&](DefinitionRef ref, const Definition& definition, Found& found) {
          if (definition.IsPublic) found.Public.emplace_back(tables.ModuleOf(definition.Line), ref);
          if (definition.Code == Code::Type && definition.Entity == Entity::Type) {
            found.UserTypes.push_back(ref);
          } else if (definition.Code == Code::TypeMember) {
            found.Fields.push_back(ref);
          }
        },
        [&](const Found& found) {
          for (const auto& [module, ref] : found.Public) interfaces_[module].push_back(ref);
          userTypes_.insert(userTypes_.end(), found.UserTypes.begin(), found.UserTypes.end());
          fields_.insert(fields_.end(), found.Fields.begin(), found.Fields.end());
        });
  }

  void MarkCallsByName() {
    // A program may define a CallByName of its own.
    const NameRecord* own = tables_.FindName("CallByName");
    for (const CallByName& call : notes_.CallsByName) {
      if (own != nullptr && scope_.FindDef(*own, scope_.PlaceOf(call.Line), Role::Read)) continue;
      const NameRecord* name = tables_.FindName(call.Member);
      if (name == nullptr) continue;
      const Occurrence use{.Line = call.Line, .Role = call.Role};
      for (const DefinitionRef member : scope_.FindPublicInModules(*name, objectModules_, use)) {
        KeepOnLine(member, call.Line);
      }
    }
  }

  /// Scripts use what the object offers, and what that in turn gives them. Where that may be
  /// an object of any class, as a Collection's items may, every class is open to scripts.
  void MarkScriptObjects() {
    for (const ScriptObject& script : notes_.ScriptObjects) {
      std::vector<ModuleIndex> classes = ClassesOf(script);
      bool anyClass = false;
      for (std::size_t at = 0; at < classes.size(); ++at) {
        for (const DefinitionRef member : interfaces_[classes[at]]) {
          KeepOnLine(member, script.Line);
          anyClass = anyClass || MayGiveAnyObject(tables_[member]);
          for (const ModuleIndex more : TypeModules(tables_[member])) {
            if (std::ranges::find(classes, more) == classes.end()) classes.push_back(more);
          }
        }
      }
      if (!anyClass) continue;
      for (const ModuleIndex module : objectModules_) {
        for (const DefinitionRef member : interfaces_[module]) KeepOnLine(member, script.Line);
      }
    }
  }

  /// A designer block sets a user control's properties through their Let or Set.
  void MarkDesignerSettings() {
    for (const DesignerSetting& setting : notes_.DesignerSettings) {
      const Occurrence use{.Role = Role::Let};
      for (const ModuleIndex module : tables_.Names[setting.ControlType].Modules) {
        for (const DefinitionRef property :
             scope_.FindPublicInModule(tables_.Names[setting.Property], module, use)) {
          if (setting.Line) {
            KeepOnLine(property, *setting.Line);
          } else {
            tables_[property].Keep(Keeper::Designer);
          }
        }
      }
    }
  }

  /// Another build compiles what this one leaves out, and needs what that code names. A name
  /// counts for whatever an active use of it on that line could denote.
  void MarkInactiveNames() {
    static constexpr std::array Roles = {Role::Read,     Role::Let,  Role::Set,
                                         Role::TypeName, Role::Jump, Role::Raise};
    for (const InactiveName& mention : notes_.InactiveNames) {
      const NameRecord* name = tables_.FindName(mention.Text);
      if (name == nullptr) continue;
      Place place = scope_.PlaceOf(mention.Anchor);
      if (mention.AtModuleLevel || tables_.ModuleOf(mention.Anchor) != mention.Module) {
        place = {{}, tables_.ModuleLines(mention.Module)};
      }
      for (const Role role : Roles) {
        if (const std::optional<Denoted> denoted = scope_.FindDef(*name, place, role)) {
          for (const DefinitionRef candidate : denoted->Candidates) {
            const Definition& definition = tables_[candidate];
            // Within a function, its own name is its result, or a call that only it can start.
            const bool itself = definition.Code == Code::Routine &&
                                definition.Entity != Entity::Sub &&
                                place.Routine.Contains(definition.Line);
            if (definition.Entity == denoted->Entity && !itself) {
              KeepForInactive(candidate, mention);
            }
          }
        }
      }
      if (!mention.IsMember) continue;
      // Behind a dot it may be a member of any object, or a field of any type.
      for (const Role role : {Role::Read, Role::Let, Role::Set}) {
        const Occurrence use{.Role = role};
        for (const DefinitionRef member : scope_.FindPublicInModules(*name, objectModules_, use)) {
          KeepForInactive(member, mention);
        }
      }
      for (const DefinitionRef field : name->Definitions.InTypes()) KeepForInactive(field, mention);
    }
  }

  /// The Properties window reads a user control's property through its Get, and writes it
  /// through its Let or Set; using any of them uses all. It shows only public accessors.
  void MarkAccessors() {
    for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
      if (!HasExtension(tables_.FilePaths[module], ".ctl")) continue;
      for (const DefinitionRef accessor : interfaces_[module]) {
        const Definition& definition = tables_[accessor];
        if (!definition.Referenced || !IsAccessor(definition)) continue;
        const NameRecord& name = tables_.NameOf(accessor.Element);
        for (const DefinitionRef other :
             scope_.Within(name.Definitions.InModules(), tables_.ModuleLines(module))) {
          const Definition& candidate = tables_[other];
          if (IsAccessor(candidate) && candidate.IsPublic && !candidate.Referenced) {
            tables_[other].Keep(Keeper::Accessor);
          }
        }
      }
    }
  }

  void MarkLayouts() {
    const auto lineOf = [this](DefinitionRef definition) { return tables_[definition].Line; };
    std::ranges::sort(userTypes_, {}, lineOf);
    for (const DefinitionRef field : fields_) {
      // A field belongs to the last type that begins before it.
      const auto after = std::ranges::upper_bound(userTypes_, lineOf(field), {}, lineOf);
      if (after == userTypes_.begin()) continue;
      const Definition& type = tables_[*std::prev(after)];
      if (type.Referenced && tables_.ModuleOf(type.Line) == tables_.ModuleOf(lineOf(field)) &&
          !tables_[field].Referenced) {
        tables_[field].Keep(Keeper::Layout);
      }
    }
  }

  /// Each kept definition's element gets an occurrence on the line that keeps it.
  void AddKeepingLines() {
    std::ranges::sort(keepingLines_, {}, [](const KeepingLine& kept) { return kept.Line; });
    for (const KeepingLine& kept : keepingLines_) {
      std::vector<Occurrence>& occurrences = tables_.MemTable[kept.Element].Occurrences;
      const auto place = std::ranges::upper_bound(occurrences, kept.Line, {}, &Occurrence::Line);
      const bool alreadyThere = std::any_of(
          std::ranges::lower_bound(occurrences, kept.Line, {}, &Occurrence::Line), place,
          [&](const Occurrence& occurrence) { return occurrence.Code == kept.Code; });
      if (!alreadyThere) occurrences.insert(place, {.Line = kept.Line, .Code = kept.Code});
    }
  }

 private:
  struct KeepingLine {
    ElementId Element{};
    LineIndex Line = 0;
    quilmar::Code Code = Code::Plain;
  };

  static bool IsAccessor(const Definition& definition) {
    return definition.Entity == Entity::PropertyGet || definition.Entity == Entity::PropertyLet ||
           definition.Entity == Entity::PropertySet;
  }

  void KeepForInactive(DefinitionRef definition, const InactiveName& mention) {
    if (mention.Line) {
      KeepOnLine(definition, *mention.Line);
    } else {
      tables_[definition].Keep(Keeper::InactiveCode);
    }
  }

  void KeepOnLine(DefinitionRef definition, LineIndex line) {
    tables_[definition].Referenced = true;
    keepingLines_.push_back({definition.Element, line, tables_[definition].Code});
  }

  /// Whether what a member gives a script may be an object of whatever class.
  bool MayGiveAnyObject(const Definition& member) const {
    const bool givesValue = member.Entity == Entity::Function ||
                            member.Entity == Entity::PropertyGet || member.Entity == Entity::Data;
    // A script can take the items out of a Collection that it is given.
    return givesValue && types_.MayBeAnyObject(member, true);
  }

  const std::vector<ModuleIndex>& TypeModules(const Definition& definition) const {
    static const std::vector<ModuleIndex> none;
    return definition.TypeName ? tables_.Names[*definition.TypeName].Modules : none;
  }

  /// The classes of the object that a script is given, as far as declarations tell.
  std::vector<ModuleIndex> ClassesOf(const ScriptObject& script) const {
    const NameRecord* head = tables_.FindName(script.Parts.front());
    if (head == nullptr) return {};
    std::vector<ModuleIndex> classes;
    if (EqualsNoCase(script.Parts.front(), "Me")) {
      classes.push_back(tables_.ModuleOf(script.Line));
    } else if (const auto found = scope_.FindDef(*head, scope_.PlaceOf(script.Line), Role::Read)) {
      classes = TypeModules(tables_[found->First]);
    } else {
      classes = head->Modules;
    }
    for (std::size_t part = 1; part < script.Parts.size() && !classes.empty(); ++part) {
      const NameRecord* name = tables_.FindName(script.Parts[part]);
      std::vector<ModuleIndex> next;
      for (const ModuleIndex module : classes) {
        const auto member =
            name != nullptr ? scope_.FindInModule(*name, module, Role::Read) : std::nullopt;
        if (member) next = TypeModules(tables_[member->First]);
      }
      classes = std::move(next);
    }
    return classes;
  }

  RunTables& tables_;
  const PassNotes& notes_;
  const ScopeRules scope_;
  const ObjectTypes types_;
  /// By module, its public members.
  std::vector<std::vector<DefinitionRef>> interfaces_;
  const std::vector<ModuleIndex> objectModules_;
  std::vector<KeepingLine> keepingLines_;
  /// The user-defined types and their fields.
  std::vector<DefinitionRef> userTypes_;
  std::vector<DefinitionRef> fields_;
};

}  // namespace

void MarkOutsideUses(RunTables& tables, const PassNotes& notes, int workers) {
  OutsideUses uses(tables, notes, workers);
  uses.MarkCallsByName();
  uses.MarkScriptObjects();
  uses.MarkDesignerSettings();
  uses.MarkInactiveNames();
  uses.MarkAccessors();
  uses.MarkLayouts();
  uses.AddKeepingLines();
}

}  // namespace quilmar

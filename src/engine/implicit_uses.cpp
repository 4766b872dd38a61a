#include "engine/implicit_uses.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "core/ordered_work.h"
#include "engine/scope_rules.h"
#include "platform/text.h"

namespace quilmar {
namespace {

void SetReferenced(Definition& definition) {
  std::atomic_ref(definition.Referenced).store(true, std::memory_order_relaxed);
}

class ImplicitUses {
 public:
  ImplicitUses(RunTables& tables, const PassNotes& notes)
      : tables_(tables), notes_(notes), scope_(tables) {}

  /// The workers look at a run of elements each. A mark only ever sets a flag, whatever else may
  /// have set it, so the order in which they come does not count.
  void MarkHandlers(int workers) {
    const int runs = tables_.ElementRunCount();
    OrderedWork work(runs, workers, [&](int run, const std::atomic<bool>& /*stopped*/) {
      const RunTables::ElementRun elements = tables_.ElementRunAt(run);
      for (int number = elements.Begin; number < elements.End; ++number) {
        ElementRecord& element = tables_.MemTable[static_cast<ElementId>(number)];
        if (!Contains(element.Name, '_')) continue;
        for (Definition& definition : element.Definitions) {
          if (definition.Code == Code::Routine) MarkIfHandler(definition, element.Name);
        }
      }
    });
    for (int run = 0; run < runs; ++run) work.Await(run);
  }

  void MarkUnnamedMembers() {
    for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
      for (const NameId member : notes_.Modules[module].UnnamedMembers) {
        MarkAll(tables_.Names[member], module);
      }
    }
  }

  /// A component's clients may use whatever its exposed classes make public.
  void MarkClientInterfaces() {
    // Most programs are no component, and the definitions are many.
    const auto serves = [](const ModuleNotes& module) { return module.ServesClients; };
    if (std::ranges::none_of(notes_.Modules, serves)) return;
    tables_.EachDefinition([&](DefinitionRef /*ref*/, Definition& definition) {
      if (definition.IsPublic && notes_.Modules[tables_.ModuleOf(definition.Line)].ServesClients)
        definition.Keep(Keeper::Clients);
    });
  }

  void MarkMain() {
    const NameRecord* main = tables_.FindName("Main");
    if (main == nullptr) return;
    for (const DefinitionRef definition : main->Definitions.InModules()) {
      if (tables_[definition].Code == Code::Routine) tables_[definition].Referenced = true;
    }
  }

 private:
  /// A handler is named Source_Event, and both halves may hold a "_" of their own.
  void MarkIfHandler(Definition& routine, std::string_view name) {
    const ModuleIndex module = tables_.ModuleOf(routine.Line);
    for (std::size_t at = name.find('_'); at != std::string_view::npos;
         at = name.find('_', at + 1)) {
      const std::string_view source = name.substr(0, at);
      const std::string_view event = name.substr(at + 1);
      if (IsHost(source, module) || RaisesEvents(source, event, module) ||
          IsImplemented(source, event, module)) {
        SetReferenced(routine);
      }
    }
  }

  bool IsHost(std::string_view source, ModuleIndex module) const {
    const auto isSource = [&](const char* host) { return EqualsNoCase(source, host); };
    static constexpr std::array Forms = {"Form", "MDIForm"};
    static constexpr std::array Others = {"Class", "UserControl", "PropertyPage", "UserDocument"};
    return std::ranges::any_of(Forms, isSource) ||
           (!notes_.Modules[module].IsStandard && std::ranges::any_of(Others, isSource));
  }

  /// Also marks the source, and the event where its class is part of the run.
  bool RaisesEvents(std::string_view source, std::string_view event, ModuleIndex module) {
    const NameRecord* name = tables_.FindName(source);
    const auto found =
        name != nullptr ? scope_.FindInModule(*name, module, Role::Read) : std::nullopt;
    if (!found || found->Entity != Entity::EventSource) return false;
    found->MarkReferenced(tables_);

    const std::optional<NameId> type = tables_[found->First].TypeName;
    const NameRecord* eventName = tables_.FindName(event);
    if (!type || eventName == nullptr) return true;
    for (const ModuleIndex owner : tables_.Names[*type].Modules) {
      const auto declared = scope_.FindInModule(*eventName, owner, Role::Raise);
      if (declared) declared->MarkReferenced(tables_);
    }
    return true;
  }

  /// Also marks the interface's own member, without which the routine would be an ordinary one.
  bool IsImplemented(std::string_view source, std::string_view member, ModuleIndex module) {
    const NameRecord* name = tables_.FindName(source);
    const auto isSource = [&](NameId interface) { return &tables_.Names[interface] == name; };
    if (std::ranges::none_of(notes_.Modules[module].Interfaces, isSource)) return false;

    if (const NameRecord* memberName = tables_.FindName(member)) {
      for (const ModuleIndex interface : name->Modules) MarkAll(*memberName, interface);
    }
    return true;
  }

  void MarkAll(const NameRecord& name, ModuleIndex module) {
    for (const DefinitionRef member :
         scope_.Within(name.Definitions.InModules(), tables_.ModuleLines(module))) {
      SetReferenced(tables_[member]);
    }
  }

  RunTables& tables_;
  const PassNotes& notes_;
  const ScopeRules scope_;
};

}  // namespace

void MarkImplicitUses(RunTables& tables, const PassNotes& notes, std::string_view startupObject,
                      int workers) {
  ImplicitUses uses(tables, notes);
  uses.MarkHandlers(workers);
  uses.MarkUnnamedMembers();
  uses.MarkClientInterfaces();
  if (Contains(startupObject, "Sub Main")) uses.MarkMain();
}

}  // namespace quilmar

#include "engine/object_types.h"

#include <algorithm>
#include <array>

namespace quilmar {
namespace {

/// The types that say nothing of an object's members.
constexpr std::array UntypedObjects = {"Object", "Variant", "Control", "Form", "MDIForm"};
/// Containers whose items are of any type.
constexpr std::array Containers = {"Collection", "Dictionary", "Scripting.Dictionary"};

template <std::size_t N>
std::vector<const NameRecord*> NamesOf(const RunTables& tables,
                                       const std::array<const char*, N>& names) {
  std::vector<const NameRecord*> found;
  for (const char* name : names) {
    if (const NameRecord* record = tables.FindName(name)) found.push_back(record);
  }
  return found;
}

}  // namespace

ObjectTypes::ObjectTypes(const RunTables& tables)
    : tables_(tables),
      untyped_(NamesOf(tables, UntypedObjects)),
      containers_(NamesOf(tables, Containers)) {}

bool ObjectTypes::MayBeAnyObject(const Definition& definition, bool asItem) const {
  // A standard control's type is its own, though the run knows none of its members.
  if (definition.Code == Code::Control || definition.Entity == Entity::Type) return false;
  if (definition.OfPlainType) return false;
  if (!definition.TypeName) return true;
  const NameRecord* type = &tables_.Names[*definition.TypeName];
  if (!type->Modules.empty()) return false;
  // An element of an array is of the array's type, and only an item of a container is not.
  return std::ranges::find(untyped_, type) != untyped_.end() ||
         (asItem && !definition.IsArray && IsContainer(definition));
}

bool ObjectTypes::IsContainer(const Definition& definition) const {
  return definition.TypeName &&
         std::ranges::find(containers_, &tables_.Names[*definition.TypeName]) != containers_.end();
}

std::vector<ModuleIndex> ObjectModules(const PassNotes& notes) {
  std::vector<ModuleIndex> modules;
  for (ModuleIndex module = 0; module < std::ssize(notes.Modules); ++module) {
    if (!notes.Modules[module].IsStandard) modules.push_back(module);
  }
  return modules;
}

}  // namespace quilmar

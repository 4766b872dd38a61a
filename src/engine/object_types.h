/// What declarations tell of the objects that a name may stand for.
#pragma once

#include <vector>

#include "engine/pass_notes.h"
#include "engine/run_tables.h"

namespace quilmar {

class ObjectTypes {
 public:
  explicit ObjectTypes(const RunTables& tables);

  /// Whether what `definition` holds or gives may be an object of any class: it is declared As
  /// Object, Variant, Control, Form or MDIForm, or without a type. With `asItem`, so may an item
  /// of a Collection or a Dictionary.
  bool MayBeAnyObject(const Definition& definition, bool asItem) const;

  /// Whether it is declared As a Collection or a Dictionary, whose items are of any type.
  bool IsContainer(const Definition& definition) const;

 private:
  const RunTables& tables_;
  /// Of those type names, the ones that the run has met.
  std::vector<const NameRecord*> untyped_;
  std::vector<const NameRecord*> containers_;
};

/// The modules whose objects have members: classes, forms, user controls and their like.
std::vector<ModuleIndex> ObjectModules(const PassNotes& notes);

}  // namespace quilmar

/// All the choices that decide which names are listed and which of their references are shown.
#pragma once

#include "browser/category.h"
#include "browser/scope.h"

namespace quilmar {

struct Criteria {
  Category CategoryCode = Category::DataElements;
  quilmar::Scope Scope;
  /// Follows the "Unreferenced" and "Duplicates" boxes while one of them is ticked.
  RefView View = RefView::AllReferences;
  /// Only names that are defined more than once; goes with `RefView::Definitions`.
  bool DuplicatesView = false;

  bool UnrefView() const { return View == RefView::UnreferencedDefinitions; }
  bool DefinitionsView() const { return View == RefView::Definitions; }
  bool ValueView() const { return View == RefView::ValueAssignments; }
  bool KeywordView() const { return CategoryCode == Category::KeyWords; }

  /// Gives up a view that means nothing for the category.
  void DropIdleViews();
};

}  // namespace quilmar

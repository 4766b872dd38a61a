/*
 * Falls back to all references, without duplicates, for keywords and for views that the category
 * does not offer.
 */
#include "browser/criteria.h"

#include <algorithm>

namespace quilmar {

void Criteria::DropIdleViews() {
  const std::vector<RefView> views = OfferedViews(CategoryCode);
  if (KeywordView() || std::ranges::find(views, View) == views.end()) {
    View = RefView::AllReferences;
    DuplicatesView = false;
  }
}

}  // namespace quilmar

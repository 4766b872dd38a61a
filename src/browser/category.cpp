/*
 * Answers the browser's questions about categories from one table, which pairs each caption with
 * its category and with the condition for offering it. Captions are looked up by category and
 * categories by caption, in both cases taking the first matching row, and the offered list keeps
 * the table's order. The views of a category follow from a short rule instead of the table.
 */
#include "browser/category.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace quilmar {
namespace {

enum class Offered { Always, Intensive, WithLiterals, Never };

struct CategoryRow {
  std::string_view Caption;
  Category Code;
  Offered When;
};

// DataElements has two rows. The first gives its caption, "Data Elements", while "Variables" is
// understood only on the way from caption to category. Rows marked Never can still be found by
// caption.
constexpr auto Categories = std::to_array<CategoryRow>({
    {"Data Elements", Category::DataElements, Offered::Always},
    {"Constants", Category::Constants, Offered::Always},
    {"Comment Lines", Category::CommentLines, Offered::Never},
    {"Enums", Category::Enums, Offered::Intensive},
    {"External Functions", Category::ExternalFunctions, Offered::Always},
    {"Form Controls", Category::FormControls, Offered::Intensive},
    {"KeyWords", Category::KeyWords, Offered::Always},
    {"Labels", Category::Labels, Offered::Always},
    {"Literals", Category::Literals, Offered::WithLiterals},
    {"Objects", Category::Objects, Offered::Intensive},
    {"Object Variables", Category::ObjectVariables, Offered::Intensive},
    {"Routines", Category::Routines, Offered::Always},
    {"UDTs", Category::Udts, Offered::Intensive},
    {"Variables", Category::DataElements, Offered::Never},
    {"Undefined Variables", Category::UndefinedVariables, Offered::Never},
    {"Undefined Objects", Category::UndefinedObjects, Offered::Never},
    {"Unresolved", Category::Unresolved, Offered::Never},
    {"Parameters", Category::Parameters, Offered::Never},
});

bool IsOffered(Offered when, const RunOptions& options) {
  return when == Offered::Always ||
         (when == Offered::Intensive && options.OpLevel == Level::Intensive) ||
         (when == Offered::WithLiterals && options.DoLiterals);
}

}  // namespace

// The result of the search is used unchecked, so every category needs a row in the table.
std::string_view CategoryCaption(Category category) {
  return std::ranges::find(Categories, category, &CategoryRow::Code)->Caption;
}

// The rest of the caption must match exactly: " Unreferenced Labels" gives Labels, but "labels"
// gives none.
std::optional<Category> ViewElement(std::string_view caption) {
  constexpr std::string_view Prefix = "Unreferenced ";
  caption = TrimLeft(caption);
  if (caption.starts_with(Prefix)) caption.remove_prefix(Prefix.size());
  const auto* const row = std::ranges::find(Categories, caption, &CategoryRow::Caption);
  if (row == Categories.end()) return std::nullopt;
  return row->Code;
}

std::vector<Category> OfferedCategories(const RunOptions& options) {
  std::vector<Category> offered;
  for (const CategoryRow& row : Categories) {
    if (IsOffered(row.When, options)) offered.push_back(row.Code);
  }
  return offered;
}

// The view's value is the index, so the captions must stay in the order of RefView.
std::string_view ViewCaption(RefView view) {
  constexpr std::array<std::string_view, 4> Captions = {
      "All References", "Definitions", "Unreferenced Definitions", "Value Assignments"};
  return Captions[static_cast<int>(view)];
}

std::vector<RefView> OfferedViews(Category category) {
  std::vector views{RefView::AllReferences, RefView::Definitions, RefView::UnreferencedDefinitions};
  if (category == Category::DataElements || category == Category::Routines ||
      category == Category::ObjectVariables) {
    views.push_back(RefView::ValueAssignments);
  }
  return views;
}

}  // namespace quilmar

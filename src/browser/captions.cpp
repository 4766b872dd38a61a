/*
 * Builds the two captions from the run's tables, the current criteria and the number of rows.
 * ListCaption joins count, adjective, category, verb and place in that order, while GridSummary
 * picks its sentence by the view. Names from the tables are 8-bit and are converted to UTF-8 on
 * the way in.
 */
#include "browser/captions.h"

#include "platform/code_page.h"

namespace quilmar {
namespace {

// Duplicates are tested on their own because they go with the Definitions view, for which
// UnrefView is false. Comment lines get no adjective in any view.
std::string_view Adjective(const Criteria& criteria) {
  if (criteria.CategoryCode == Category::CommentLines) return "";
  if (criteria.DuplicatesView) return "Duplicate ";
  return criteria.UnrefView() ? "Unreferenced " : "";
}

// A routine is named in brackets after its module, and a routine without a module is ignored.
std::string Place(const RunTables& tables, const Scope& scope, const std::string& projectFile) {
  if (!scope.SelModule) return projectFile.empty() ? "in all files" : " in project " + projectFile;
  std::string place = "in " + FileNameOf(tables.FilePaths[*scope.SelModule]);
  if (scope.SelRoutine) place += " [" + AnsiToUtf8(tables.RoutineNames[*scope.SelRoutine]) + "]";
  return place;
}

}  // namespace

std::string ListCaption(const RunTables& tables, const Criteria& criteria, int count,
                        const std::string& projectFile) {
  std::string caption = " " + std::to_string(count) + " ";
  caption += Adjective(criteria);
  caption += CategoryCaption(criteria.CategoryCode);
  caption += criteria.DefinitionsView() || criteria.UnrefView() ? " defined " : " referenced ";
  return caption + Place(tables, criteria.Scope, projectFile);
}

// Merges the keepers of all definitions, so one kept definition is enough to report its keeper.
Keepers KeptBy(const ElementRecord& element) {
  Keepers keepers;
  for (const Definition& definition : element.Definitions) keepers.Add(definition.KeptBy);
  return keepers;
}

std::string GridSummary(RefView view, const ListEntry& entry, int rows, Keepers keptBy) {
  const std::string name = AnsiToUtf8(Drawable(entry.Text));
  const std::string count = std::to_string(rows);
  if (view == RefView::UnreferencedDefinitions) {
    return name + " has " + count + " Unreferenced Definition" + (rows > 1 ? "s" : "");
  }
  const char* verb = view == RefView::Definitions        ? "defined"
                     : view == RefView::ValueAssignments ? "assigned"
                                                         : "referenced";
  std::string summary = "[" + name + "] is " + verb + " in " + count + " lines";
  if (view == RefView::ValueAssignments || !keptBy.Any()) return summary;
  static constexpr std::pair<Keeper, const char*> Users[] = {
      {Keeper::Clients, "clients"},
      {Keeper::Designer, "the form designer"},
      {Keeper::Accessor, "the Properties window"},
      {Keeper::InactiveCode, "other builds"},
      {Keeper::Layout, "its type"},
  };
  // Only the first keeper gets the long separator: Clients and Layout together give ", and kept by
  // clients, its type".
  const char* separator = ", and kept by ";
  for (const auto& [keeper, users] : Users) {
    if (!keptBy.Has(keeper)) continue;
    (summary += separator) += users;
    separator = ", ";
  }
  return summary;
}

}  // namespace quilmar

/*
 * Connects the panels in reverse: selecting a grid row fills the list with the lines that mention
 * its element, and choosing one of those shows it in the source panel.
 */
#include "browser/ui/source_line_view.h"

#include "browser/source_lines.h"
#include "browser/ui/element_list.h"
#include "browser/ui/reference_grid.h"

namespace quilmar {

SourceLineView::SourceLineView(const RunTables& tables, Panels panels, Prompts& user)
    : panels_(panels), user_(user) {
  panels.Reference.HideViewControls();
  panels.Source.SetCaption("Source Line");
  connect(&panels.Selection.List(), &ElementList::EntryChosen, this, &SourceLineView::ShowLine);
  // The lambda keeps a reference to the tables, so they must outlive this object.
  connect(&panels.Reference.Grid(), &ReferenceGrid::Selection, this, [this, &tables](int element) {
    panels_.Selection.List().SetEntries(LinesMentioning(tables, static_cast<ElementId>(element)));
  });
}

void SourceLineView::ShowLine(const ListEntry& entry) {
  panels_.Reference.ShowWorking();
  // A negative value is no line to go to, so the source stays where it is.
  if (entry.ItemData < 0) {
    user_.Message("not found");
    return;
  }
  panels_.Source.GoToLine(entry.ItemData);
  const int rows = panels_.Reference.Grid().Grid().ListCount();
  panels_.Reference.SetSummary(" Found in " + std::to_string(rows) + " lines");
}

}  // namespace quilmar

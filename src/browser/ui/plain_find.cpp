/*
 * Searches the element list or the source lines for the find box's text and acts on what it finds
 * according to the key pressed.
 */
#include "browser/ui/plain_find.h"

#include "browser/source_lines.h"
#include "browser/ui/element_list.h"
#include "browser/ui/find_box.h"
#include "core/ui/buffer_view.h"
#include "platform/sorted_list.h"

namespace quilmar {

QString PlainFind(char key, Panels panels, bool elementView) {
  ElementList& list = panels.Selection.List();
  const BufferView& source = panels.Source.View();
  const bool nothingToSearch =
      elementView ? list.Entries().empty() : source.Content().ListCount() == 0;
  // Completing after a backspace would put back what was just deleted.
  if (key == BackspaceKey || nothingToSearch) return {};

  const std::string typed = panels.Selection.Find().Field().Text;
  // An empty text counts as found at 0, so Enter goes to the first entry or line.
  std::optional<int> found = 0;
  if (!typed.empty()) {
    found = elementView ? FindPrefixInList(typed, list.Entries(), &ListEntry::Text)
                        : FindLineBelow(source.Content(), source.ListIndex().value_or(0), typed);
  }
  if (!found) return "Not found below current selection";

  if (key != EnterKey) {
    if (!elementView) return {};
    const std::string rest = list.Entries()[*found].Text.substr(typed.size());
    panels.Selection.Find().ShowField(SelectRemainder(typed + rest, typed.size()));
    return {};
  }
  if (elementView) {
    list.Choose(*found);
    // Choose scrolls only for an entry that is out of view; here the top is asked for in either
    // case.
    list.scrollTo(list.currentIndex(), QAbstractItemView::PositionAtTop);
  } else {
    panels.Source.GoToLine(*found);
  }
  return "Search Text Found in line " + QString::number(*found + 1);
}

}  // namespace quilmar

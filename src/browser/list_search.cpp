/*
 * Keeps the typed prefix apart from the box, which shows it completed to an entry with the added
 * part selected. KeyPress lets TakeKey edit the prefix and then searches with it; EntryChosen
 * replaces the prefix when the current entry does not begin with it.
 */
#include "browser/list_search.h"

#include "platform/sorted_list.h"
#include "platform/text.h"

namespace quilmar {

FieldText SelectRemainder(std::string text, std::size_t typed) {
  const auto start = static_cast<int>(std::min(typed, text.size()));
  const int length = static_cast<int>(text.size()) - start;
  return {std::move(text), start, length};
}

Wildcard SearchPattern(std::string_view text) {
  return Contains(text, '*') ? Wildcard(text) : Wildcard("*" + std::string(text) + "*");
}

CListSearch::Outcome CListSearch::KeyPress(char key, FieldText& field,
                                           std::span<const ListEntry> entries) {
  if (!TakeKey(key, field) || searchText_.empty()) return {};
  const std::optional<int> found = FindPrefixInList(searchText_, entries, &ListEntry::Text);
  if (!found) {
    // Taking back a typed letter that matches nothing lets the next key continue from the prefix
    // before it.
    searchText_.pop_back();
    if (searchText_.empty()) field = {};
    return {.Used = true, .Beep = AudibleError};
  }
  field = SelectRemainder(entries[*found].Text, searchText_.size());
  return {.Used = true, .Select = key == EnterKey || AutoSelect ? found : std::nullopt};
}

FieldText CListSearch::EntryChosen(const std::string& text) {
  if (!StartsWithNoCase(text, searchText_)) searchText_ = text;
  return SelectRemainder(text, searchText_.size());
}

bool CListSearch::TakeKey(char key, FieldText& field) {
  if (key == EnterKey) {
    if (!AutoSelect) searchText_ = field.Text;
    return !AutoSelect;
  }
  // A plain char may be signed, which would make letters above 127 look like control codes.
  const bool printable = static_cast<unsigned char>(key) >= ' ';
  if (!printable && key != BackspaceKey) return false;
  // An empty box also counts as all selected, so typing there starts a new prefix.
  if (field.AllSelected()) {
    searchText_.clear();
    field = {};
  }
  if (printable) {
    searchText_ += key;
  } else if (!searchText_.empty()) {
    searchText_.pop_back();
    field = SelectRemainder(searchText_, searchText_.size());
  }
  return true;
}

}  // namespace quilmar

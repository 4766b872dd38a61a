#include "core/ansi_buffer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "platform/files.h"

namespace quilmar {

void clsAnsiBuffer::Clear() {
  text_.clear();
  lines_.clear();
  sortIndex_.clear();
  lineEnd_ = CrLf;
  fileName_.clear();
  dirty_ = false;
  ++revision_;
}

void clsAnsiBuffer::Load(std::string text) {
  Clear();
  fileName_ = Untitled;
  text_ = std::move(text);
  IndexIt(0, 0, text_.size());
  if (LacksFinalLineEnd()) lines_.push_back({text_.size()});
  if (!lines_.empty()) {
    const std::string_view end = WholeLine(0).substr(Line(0).size());
    if (end == "\n" || end == "\r") lineEnd_ = end == "\n" ? "\n" : "\r";
  }
  SortAll();
}

std::error_code clsAnsiBuffer::LoadFile(Path path) {
  Clear();
  std::string bytes;
  if (const std::error_code error = ReadFile(path, bytes)) return error;
  Load(std::move(bytes));
  fileName_ = std::move(path);
  return {};
}

void clsAnsiBuffer::Append(std::string_view first, std::string_view second, int itemData) {
  if (LacksFinalLineEnd()) {
    text_ += lineEnd_;
    lines_.back().End = text_.size();
  }
  // After a lone CR, an LF would make one line end with it and leave no line for the new one.
  const bool joins =
      first.empty() && second.empty() && text_.ends_with('\r') && lineEnd_.starts_with('\n');
  text_ += first;
  text_ += second;
  text_ += joins ? "\r" : lineEnd_;
  IndexAppended(itemData);
}

bool clsAnsiBuffer::TakesAsItStands(const clsAnsiBuffer& from, int line) const {
  // A line that `Append` gave the line end that this buffer gives too.
  const std::string_view whole = from.WholeLine(line);
  return !LacksFinalLineEnd() && from.lineEnd_ == lineEnd_ && whole.size() > lineEnd_.size() &&
         whole.ends_with(lineEnd_);
}

void clsAnsiBuffer::AppendLine(const clsAnsiBuffer& from, int line) {
  const int itemData = from.lines_[line].ItemData;
  if (!TakesAsItStands(from, line)) {
    Append(from.Line(line), itemData);
    return;
  }
  text_ += from.WholeLine(line);
  IndexAppended(itemData);
}

void clsAnsiBuffer::AppendLines(const clsAnsiBuffer& from, int count) {
  if (count == 0) return;
  from.Validate(count - 1);
  for (int line = 0; line < count;) {
    int end = line;
    if (!sorted_) {
      while (end < count && TakesAsItStands(from, end)) ++end;
    }
    if (end == line) {
      AppendLine(from, line++);
      continue;
    }
    const std::size_t begin = line == 0 ? 0 : from.lines_[line - 1].End;
    const std::size_t start = text_.size();
    text_.append(from.text_, begin, from.lines_[end - 1].End - begin);
    for (; line < end; ++line) {
      lines_.push_back({from.lines_[line].End - begin + start, from.lines_[line].ItemData});
      ++revision_;
    }
    newIndex_ = ListCount() - 1;
    dirty_ = true;
  }
}

void clsAnsiBuffer::IndexAppended(int itemData) {
  newIndex_ = ListCount();
  lines_.push_back({text_.size(), itemData});
  if (sorted_) SortByIndex(newIndex_);
  dirty_ = true;
  ++revision_;
}

void clsAnsiBuffer::AddItem(std::string_view text, std::optional<int> line, int itemData) {
  if (!line || *line == ListCount() || sorted_) {
    Append(text, 0);
    return;
  }
  Replace(LineOffset(*line), 0, std::string(text).append(lineEnd_));
  newIndex_ = *line;
  SetItemData(*line, itemData);
}

std::string_view clsAnsiBuffer::Line(int line) const {
  if (!Has(line)) return {};
  std::string_view text = WholeLine(line);
  return TakeLine(text);
}

std::string_view clsAnsiBuffer::WholeLine(int line) const {
  Validate(line);
  const std::size_t start = LineOffset(line);
  return std::string_view(text_).substr(start, lines_[line].End - start);
}

int clsAnsiBuffer::LineLength(int row) const {
  return static_cast<int>(Line(AbsIndex(row)).size());
}

std::size_t clsAnsiBuffer::LineOffset(int line) const {
  if (line == 0) return 0;
  Validate(line - 1);
  return lines_[line - 1].End;
}

std::optional<int> clsAnsiBuffer::LineIndex(std::size_t offset) const {
  if (lines_.empty()) return std::nullopt;
  return std::min(LinesBefore(offset), ListCount() - 1);
}

void clsAnsiBuffer::Validate(int index) const {
  if (!Has(index)) throw std::out_of_range("Index out of bounds");
}

bool clsAnsiBuffer::Deleted(int line) const {
  Validate(line);
  return lines_[line].Deleted;
}

void clsAnsiBuffer::SetDeleted(int line, bool deleted) {
  Validate(line);
  lines_[line].Deleted = deleted;
  ++revision_;
}

void clsAnsiBuffer::Replace(std::size_t offset, std::size_t length, std::string_view text) {
  offset = std::min(offset, text_.size());
  length = std::min(length, text_.size() - offset);
  if (text_.compare(offset, length, text) == 0) return;

  // The index follows the line ends, so a last line that has none is set aside meanwhile.
  Entry last;
  if (LacksFinalLineEnd()) {
    last = lines_.back();
    lines_.pop_back();
  }
  text_.replace(offset, length, text);
  IndexIt(offset, length, text.size());
  last.End = text_.size();
  if (LacksFinalLineEnd()) lines_.push_back(last);
  SortAll();
  dirty_ = true;
}

void clsAnsiBuffer::SetList(int row, std::string_view text) {
  if (!Has(row)) return;
  const int line = AbsIndex(row);
  Replace(LineOffset(line), Line(line).size(), text);
}

void clsAnsiBuffer::RemoveItem(int row) {
  const int line = AbsIndex(row);
  Replace(LineOffset(line), WholeLine(line).size(), "");
}

void clsAnsiBuffer::SetSorted(bool sorted) {
  sorted_ = sorted;
  SortAll();
}

void clsAnsiBuffer::SetSortOrder(SortDirection order) {
  sortOrder_ = order;
  SortAll();
}

int clsAnsiBuffer::AbsIndex(int row) const {
  Validate(row);
  return sorted_ ? sortIndex_[row] : row;
}

int clsAnsiBuffer::LinesBefore(std::size_t offset) const {
  const auto next = std::ranges::upper_bound(lines_, offset, {}, &Entry::End);
  return static_cast<int>(next - lines_.begin());
}

void clsAnsiBuffer::IndexIt(std::size_t offset, std::size_t removed, std::size_t inserted) {
  // Where an old line end is now, if it is still there.
  const auto moved = [&](const Entry& entry) -> std::optional<std::size_t> {
    if (entry.End <= offset) return entry.End;
    if (entry.End <= offset + removed) return std::nullopt;
    return entry.End - removed + inserted;
  };
  // A CR before the edit and an LF after it may have come together or apart, so the lines are cut
  // anew from the one before the edit to the first line end after it. Each takes what went with
  // the last old line end that now falls within it, else with the first that the edit took away
  // there: a line whose CR LF lost its LF still ends at its CR.
  const int first = offset == 0 ? 0 : LinesBefore(offset - 1);
  std::size_t at = first == 0 ? 0 : lines_[first - 1].End;
  auto old = lines_.begin() + first;
  std::vector<Entry> cut;
  for (std::string_view rest = std::string_view(text_).substr(at);
       at <= offset + inserted && !rest.empty();) {
    const std::size_t before = rest.size();
    if (TakeLine(rest).size() == before) break;  // a last line without a line end
    at += before - rest.size();
    Entry& entry = cut.emplace_back(Entry{at});
    std::optional<Entry> kept;
    std::optional<Entry> takenAway;
    for (; old != lines_.end() && moved(*old).value_or(0) <= at; ++old) {
      std::optional<Entry>& match = moved(*old) ? kept : takenAway;
      if (match == std::nullopt || moved(*old)) match = Entry{at, old->ItemData, old->Deleted};
    }
    if (kept || takenAway) entry = kept ? *kept : *takenAway;
  }
  // The old line ends that are left lie beyond the edit, unless the text now ends without one.
  const auto gone = std::remove_if(
      old, lines_.end(), [&](const Entry& entry) { return moved(entry).value_or(0) <= at; });
  std::for_each(old, gone, [&](Entry& entry) { entry.End = *moved(entry); });
  lines_.erase(gone, lines_.end());
  lines_.insert(lines_.erase(lines_.begin() + first, old), cut.begin(), cut.end());
}

bool clsAnsiBuffer::SortsBefore(int line, int other) const {
  return sortOrder_ == SortDirection::Ascending ? Line(line) < Line(other)
                                                : Line(line) > Line(other);
}

void clsAnsiBuffer::SortByIndex(int line) {
  const auto before = [this](int a, int b) { return SortsBefore(a, b); };
  sortIndex_.insert(std::ranges::upper_bound(sortIndex_, line, before), line);
}

void clsAnsiBuffer::SortAll() {
  ++revision_;
  sortIndex_.resize(sorted_ ? lines_.size() : 0);
  std::iota(sortIndex_.begin(), sortIndex_.end(), 0);
  std::ranges::stable_sort(sortIndex_, [this](int a, int b) { return SortsBefore(a, b); });
}

}  // namespace quilmar

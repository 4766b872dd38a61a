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
  IndexIt(0, 0, text_);
  if (LacksFinalLineEnd()) lines_.push_back({text_.size()});
  if (!lines_.empty() && WholeLine(0).substr(Line(0).size()) == "\n") lineEnd_ = "\n";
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
  text_ += first;
  text_ += second;
  text_ += lineEnd_;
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
  if (text.ends_with('\n')) text.remove_suffix(text.ends_with(CrLf) ? 2 : 1);
  return text;
}

std::string_view clsAnsiBuffer::WholeLine(int line) const {
  Validate(line);
  const std::size_t start = LineOffset(line);
  return std::string_view(text_).substr(start, lines_[line].End - start);
}

std::string clsAnsiBuffer::List(int row) const {
  if (!Has(row)) return {};
  const int line = AbsIndex(row);
  return std::string(Deleted(line) ? "**deleted**" : "").append(Line(line));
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
  IndexIt(offset, length, text);
  text_.replace(offset, length, text);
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

void clsAnsiBuffer::IndexIt(std::size_t offset, std::size_t removed, std::string_view inserted) {
  const auto following = lines_.erase(lines_.begin() + LinesBefore(offset),
                                      lines_.begin() + LinesBefore(offset + removed));
  std::for_each(following, lines_.end(),
                [&](Entry& entry) { entry.End = entry.End - removed + inserted.size(); });

  std::vector<Entry> added;
  for (std::size_t at = inserted.find('\n'); at != std::string_view::npos;
       at = inserted.find('\n', at + 1)) {
    added.push_back({offset + at + 1});
  }
  lines_.insert(following, added.begin(), added.end());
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

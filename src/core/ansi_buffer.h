/// Lines of 8-bit text in one block of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/text_rows.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace quilmar {

enum class SortDirection { Ascending, Descending };

/// A text, byte for byte as it was loaded, that can be read like a list box. A line ends with CR
/// LF, LF or a lone CR, and its item data and deleted mark stay with it through every edit.
///
/// A `line` counts in the order of the text. A `row` counts in the order of display, which is the
/// same unless the buffer is sorted. One that is outside the buffer throws std::out_of_range,
/// except where noted.
class clsAnsiBuffer final : public TextRows {
 public:
  static constexpr const char* Untitled = "[Untitled]";

  // Filling.

  void Clear();
  void Load(std::string text);

  /// A file that cannot be read leaves the buffer empty.
  std::error_code LoadFile(Path path);

  /// Adds a line at the end, in amortised constant time.
  void Append(std::string_view text, int itemData) { Append(text, {}, itemData); }
  /// Adds a line of two parts at the end.
  void Append(std::string_view first, std::string_view second, int itemData);
  /// Adds a line of another buffer at the end, with its item data, as `Append` would add its text.
  void AppendLine(const clsAnsiBuffer& from, int line);
  /// Adds the first `count` lines of another buffer as `AppendLine` would, most of them at once.
  void AppendLines(const clsAnsiBuffer& from, int count);

  /// Inserts a line before `line`. Without one, at `ListCount()` and in a sorted buffer it adds the
  /// line at the end, with item data 0.
  void AddItem(std::string_view text, std::optional<int> line = std::nullopt, int itemData = 0);

  /// The line that was added last.
  int NewIndex() const { return newIndex_; }

  /// Makes room for this many bytes of text.
  void Reserve(std::size_t bytes) { text_.reserve(bytes); }
  /// Makes room for this many lines.
  void ReserveLines(std::size_t count) { lines_.reserve(count); }

  // Reading.

  int ListCount() const override { return static_cast<int>(lines_.size()); }
  const std::string& Text() const { return text_; }

  /// The text of a line, valid until the buffer changes; empty when there is no such line.
  std::string_view Line(int line) const;
  using TextRows::Line;
  LinePieces Pieces(int line) const override { return {.Text = Line(line)}; }

  /// A line with its line end, if it has one.
  std::string_view WholeLine(int line) const;

  int LineLength(int row) const;

  /// Where a line begins in the text; for `ListCount()`, where the text ends.
  std::size_t LineOffset(int line) const;

  /// The line that holds the byte at `offset`, or the last; none in an empty buffer.
  std::optional<int> LineIndex(std::size_t offset) const;

  /// The line end that new lines get: that of the first line loaded, else CR LF.
  std::string_view LineEnd() const { return lineEnd_; }

  /// Throws unless the buffer has this line or row.
  void Validate(int index) const;

  // What is kept with each line.

  /// A number that the buffer's owner keeps with each line.
  int ItemData(int row) const { return lines_[AbsIndex(row)].ItemData; }
  void SetItemData(int row, int itemData) { lines_[AbsIndex(row)].ItemData = itemData; }

  /// A deleted line keeps its bytes until the buffer is saved.
  bool Deleted(int line) const override;
  void SetDeleted(int line, bool deleted);

  // Editing.

  /// Puts `text` in place of `length` bytes at `offset`, both cut to the end of the text.
  void Replace(std::size_t offset, std::size_t length, std::string_view text);

  /// Gives a row another text; does nothing when there is no such row.
  void SetList(int row, std::string_view text);

  void RemoveItem(int row);

  // Sorting, by character code. It changes the order of the rows and never the text.

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  SortDirection SortOrder() const { return sortOrder_; }
  void SetSortOrder(SortDirection order);

  /// The line that a row shows.
  int AbsIndex(int row) const override;

  // The file.

  const Path& FileName() const { return fileName_; }
  void SetFileName(Path path) { fileName_ = std::move(path); }

  /// Whether the text has changed since it was loaded.
  bool Dirty() const { return dirty_; }

  std::uint64_t Revision() const override { return revision_; }

 private:
  struct Entry {
    /// The offset after the line and its line end.
    std::size_t End = 0;
    int ItemData = 0;
    bool Deleted = false;
  };

  bool Has(int index) const { return index >= 0 && index < ListCount(); }
  bool LacksFinalLineEnd() const {
    return !text_.empty() && text_.back() != '\n' && text_.back() != '\r';
  }

  /// How many lines end at or before `offset`.
  int LinesBefore(std::size_t offset) const;

  /// Whether `AppendLine` takes the line of `from` as it stands.
  bool TakesAsItStands(const clsAnsiBuffer& from, int line) const;
  /// Adds to the index the line that has just been added at the end of the text.
  void IndexAppended(int itemData);

  /// Brings the index up to date after `removed` bytes at `offset` gave way to `inserted` bytes.
  void IndexIt(std::size_t offset, std::size_t removed, std::size_t inserted);

  bool SortsBefore(int line, int other) const;
  void SortByIndex(int line);
  void SortAll();

  std::string text_;
  std::vector<Entry> lines_;
  std::string_view lineEnd_ = CrLf;
  int newIndex_ = 0;

  bool sorted_ = false;
  SortDirection sortOrder_ = SortDirection::Ascending;
  /// The line of each row, while the buffer is sorted.
  std::vector<int> sortIndex_;

  Path fileName_ = Untitled;
  bool dirty_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace quilmar

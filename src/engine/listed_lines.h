/// The listing of a run: the lines that it read, numbered module by module.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_rows.h"

namespace quilmar {

/// Each line shows its number within its module, at least four digits, a blank and its text:
/// "0012 Dim n". A line refers to its text where the file's text lies, which whoever fills the
/// listing keeps for as long as the listing lasts, or has the listing keep; only texts made up for
/// the listing are copied into it.
class ListedLines final : public TextRows {
 public:
  /// Adds a line whose text lies in a file's text. Its number goes on from the line before, or
  /// starts at 1 in an empty listing.
  void Append(std::string_view text, int itemData);
  /// The same for a text that the listing keeps a copy of.
  void AppendCopy(std::string_view text, int itemData);
  /// Adds the first `count` lines of another listing, which refer to the same files' texts, as a
  /// module of their own: their numbers start again at 1.
  void AppendModule(const ListedLines& from, int count);

  /// Has the listing keep what the texts of its lines lie in, for as long as it lasts.
  void Keep(std::shared_ptr<const void> texts);

  void ReserveLines(std::size_t count) { lines_.reserve(count); }

  int ListCount() const override { return static_cast<int>(lines_.size()); }
  int AbsIndex(int row) const override { return row; }
  bool Deleted(int /*line*/) const override { return false; }
  /// Its number, at least four digits, and a blank, then its text.
  LinePieces Pieces(int line) const override;
  std::uint64_t Revision() const override { return lines_.size(); }

  using TextRows::Line;
  /// A line as it is shown, with its number; empty when there is no such line.
  std::string Line(int line) const;
  /// A line's text without its number; empty when there is no such line.
  std::string_view Text(int line) const;
  /// A line's number within its module, from 1; 0 when there is no such line.
  int Number(int line) const;
  /// The number that the owner keeps with each line.
  int ItemData(int line) const { return lines_.at(static_cast<std::size_t>(line)).ItemData; }

 private:
  struct Entry {
    const char* Text = nullptr;
    std::uint32_t Length = 0;
    int ItemData = 0;
  };

  bool Has(int line) const { return line >= 0 && line < ListCount(); }
  void Add(std::string_view text, int itemData);

  std::vector<Entry> lines_;
  /// The first line of each module.
  std::vector<int> moduleStarts_;
  /// The few lines whose texts are copies in `copies_`, ascending.
  std::vector<int> copiedLines_;
  /// Each copy on its own: a reading has one at most, which a block of many would dwarf.
  std::deque<std::string> copies_;
  std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace quilmar

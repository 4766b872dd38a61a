/// Rows of 8-bit text, as a view draws them and a search reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quilmar {

/// A `line` counts in the order of the text, a `row` in the order of display.
class TextRows {
 public:
  /// What stands before the text of a row that is marked deleted.
  static constexpr std::string_view DeletedMark = "**deleted**";

  virtual int ListCount() const = 0;
  /// The line that a row shows.
  virtual int AbsIndex(int row) const = 0;
  virtual bool Deleted(int line) const = 0;

  /// The text of a line, valid until the rows change or `room` is used again: rows that keep a
  /// line in pieces join them in `room`.
  virtual std::string_view Line(int line, std::string& room) const = 0;

  /// Changes whenever what a row shows may have changed, so that a view can keep what it measured.
  virtual std::uint64_t Revision() const = 0;

  /// What a row shows: its text, after "**deleted**" when so marked; empty when there is none.
  std::string List(int row) const {
    if (row < 0 || row >= ListCount()) return {};
    const int line = AbsIndex(row);
    std::string room;
    return std::string(Deleted(line) ? DeletedMark : "").append(Line(line, room));
  }

 protected:
  TextRows() = default;
  TextRows(const TextRows&) = default;
  TextRows& operator=(const TextRows&) = default;
  TextRows(TextRows&&) = default;
  TextRows& operator=(TextRows&&) = default;
  ~TextRows() = default;
};

}  // namespace quilmar

/// Rows of 8-bit text, as a view draws them and a search reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quilmar {

/// A line as rows keep it: a short head, such as its number, and then its text.
struct LinePieces {
  std::array<char, 15> Head{};
  std::uint8_t HeadLength = 0;
  std::string_view Text;

  std::string_view HeadText() const { return {Head.data(), HeadLength}; }
};

/// A `line` counts in the order of the text, a `row` in the order of display.
class TextRows {
 public:
  /// What stands before the text of a row that is marked deleted.
  static constexpr std::string_view DeletedMark = "**deleted**";

  virtual int ListCount() const = 0;
  /// The line that a row shows.
  virtual int AbsIndex(int row) const = 0;
  virtual bool Deleted(int line) const = 0;

  /// A line in its pieces, for reading it without putting it together; none when there is no such
  /// line. The text stays valid until the rows change.
  virtual LinePieces Pieces(int line) const = 0;

  /// The text of a line, valid until the rows change or `room` is used again: a line with a head
  /// is put together in `room`.
  std::string_view Line(int line, std::string& room) const {
    const LinePieces pieces = Pieces(line);
    if (pieces.HeadLength == 0) return pieces.Text;
    room.assign(pieces.HeadText()).append(pieces.Text);
    return room;
  }

  /// Changes whenever what a row shows may have changed, so that a view can keep what it measured.
  virtual std::uint64_t Revision() const = 0;

  /// What a row shows: its text, after "**deleted**" when so marked; empty when there is none.
  std::string List(int row) const {
    if (row < 0 || row >= ListCount()) return {};
    const int line = AbsIndex(row);
    const LinePieces pieces = Pieces(line);
    return std::string(Deleted(line) ? DeletedMark : "")
        .append(pieces.HeadText())
        .append(pieces.Text);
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

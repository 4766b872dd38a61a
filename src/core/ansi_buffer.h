/// Lines of 8-bit text in one block of memory.
#pragma once

#include <string_view>

namespace quilmar {

class clsAnsiBuffer {
 public:
  int ListCount() const;

  /// The text of a line, valid until the buffer changes; empty when there is no such line.
  std::string_view Line(int index) const;

  /// A number that the buffer's owner keeps with each line.
  int ItemData(int index) const;

  /// Adds a line at the end, in amortised constant time.
  void Append(std::string_view text, int itemData);

  /// Makes room for this many bytes of text.
  void Reserve(std::size_t bytes);
};

}  // namespace quilmar

/// One positioned line of a report page, and its 200-byte form in the record file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/font.h"

namespace quilmar {

inline constexpr std::size_t RecordSize = 200;
inline constexpr std::size_t RecordTextWidth = 132;

struct ZOLine {
  /// In twips from the top left of the printable area. A line with a negative `Y` is not shown.
  int Y = 0;
  int X = 0;
  /// An empty name keeps the face of the line before. Strikethrough is not stored.
  FontSpec Font;
  /// Whether this is the footer that closes its page.
  bool PageMark = false;
  /// Whether the line stands below the one before it, and not beside it.
  bool Advance = true;
  /// 8-bit text. It is stored padded, so trailing blanks do not come back.
  std::string Text;

  bool operator==(const ZOLine&) const = default;
};

/// Appends the record to `bytes`, cutting what its fields cannot hold.
void EncodeRecord(const ZOLine& line, std::string& bytes);

/// The record at the start of `bytes`.
ZOLine DecodeRecord(std::string_view bytes);

}  // namespace quilmar

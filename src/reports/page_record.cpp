#include "reports/page_record.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// A place in the record. Numbers are little-endian, and texts are padded with blanks.
struct Field {
  std::size_t Offset;
  std::size_t Width;
};

constexpr Field Y{0, 2};
constexpr Field X{2, 2};
constexpr Field FontName{4, 50};
constexpr Field FontSize{54, 4};
constexpr Field Bold{58, 2};
constexpr Field Underline{60, 2};
constexpr Field Italic{62, 2};
constexpr Field PageMark{64, 2};
constexpr Field Advance{66, 2};
constexpr Field Text{68, RecordTextWidth};
static_assert(Text.Offset + Text.Width == RecordSize);

void PutBits(char* record, Field field, std::uint32_t bits) {
  for (std::size_t i = 0; i < field.Width; ++i) {
    record[field.Offset + i] = static_cast<char>(bits >> (8 * i));
  }
}

void PutInteger(char* record, Field field, int value) {
  PutBits(record, field, static_cast<std::uint32_t>(std::clamp(value, INT16_MIN, INT16_MAX)));
}

void PutFlag(char* record, Field field, bool on) { PutInteger(record, field, on ? -1 : 0); }

void PutText(char* record, Field field, std::string_view text) {
  text.copy(record + field.Offset, field.Width);
}

std::uint32_t BitsAt(std::string_view record, Field field) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < field.Width; ++i) {
    bits |= std::uint32_t{static_cast<unsigned char>(record[field.Offset + i])} << (8 * i);
  }
  return bits;
}

int IntegerAt(std::string_view record, Field field) {
  return static_cast<std::int16_t>(BitsAt(record, field));
}

bool FlagAt(std::string_view record, Field field) { return BitsAt(record, field) != 0; }

std::string_view TextAt(std::string_view record, Field field) {
  return TrimRight(record.substr(field.Offset, field.Width));
}

}  // namespace

void EncodeRecord(const ZOLine& line, std::string& bytes) {
  bytes.append(RecordSize, ' ');
  char* record = &bytes[bytes.size() - RecordSize];
  PutInteger(record, Y, line.Y);
  PutInteger(record, X, line.X);
  PutText(record, FontName, Utf8ToAnsi(line.Font.Name));
  PutBits(record, FontSize, std::bit_cast<std::uint32_t>(static_cast<float>(line.Font.Size)));
  PutFlag(record, Bold, line.Font.Bold);
  PutFlag(record, Underline, line.Font.Underline);
  PutFlag(record, Italic, line.Font.Italic);
  PutFlag(record, PageMark, line.PageMark);
  PutFlag(record, Advance, line.Advance);
  PutText(record, Text, line.Text);
}

ZOLine DecodeRecord(std::string_view bytes) {
  return {.Y = IntegerAt(bytes, Y),
          .X = IntegerAt(bytes, X),
          .Font = {.Name = AnsiToUtf8(TrimLeft(TextAt(bytes, FontName))),
                   .Size = std::bit_cast<float>(BitsAt(bytes, FontSize)),
                   .Bold = FlagAt(bytes, Bold),
                   .Italic = FlagAt(bytes, Italic),
                   .Underline = FlagAt(bytes, Underline)},
          .PageMark = FlagAt(bytes, PageMark),
          .Advance = FlagAt(bytes, Advance),
          .Text = std::string(TextAt(bytes, Text))};
}

}  // namespace quilmar

#include "reports/font_columns.h"

#include "platform/code_page.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/twips.h"

namespace quilmar {
namespace {

constexpr int ColumnPitch = 3 * TwipsPerInch;

/// The size is left out when the name already tells it.
std::string SampleText(const std::string& font, double size) {
  const std::string sizeText = DecimalText(size);
  const bool sized = Contains(font, sizeText) || Contains(font, "cpi");
  return Utf8ToAnsi(Trim(font)) + " " + (sized ? "" : sizeText);
}

}  // namespace

FontColumns::FontColumns(ReportWriter& writer, const ColumnLayout& layout)
    : writer_(writer), layout_(layout) {
  writer_.StopPaging();
  writer_.MoveTo(layout_.ColumnLeft, layout_.ColumnTop);
}

void FontColumns::ColPrint(const std::string& font, double size) {
  if (!writer_.HasRoomForLine()) NextColumn();
  writer_.SetFont({.Name = font, .Size = size});
  writer_.ZOPutLine(SampleText(font, size));
}

void FontColumns::NextColumn() {
  if (++currentColumn_ >= layout_.Columns) {
    currentColumn_ = 0;
    writer_.NewPage();
  }
  writer_.MoveTo(layout_.ColumnLeft + currentColumn_ * ColumnPitch, layout_.ColumnTop);
}

}  // namespace quilmar

/*
 * Measures and draws text with a font whose pixel is one twip, so that screen and paper share a
 * scale. Both ways go through the same font, the same height and the same replacement of
 * unprintable characters, so a line takes the room that was measured for it. The drawing side
 * keeps the last font set on its painter and works it out again only when the font changes.
 */
#include "platform/ui/page_text.h"

#include <algorithm>
#include <string>

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include "platform/twips.h"
#include "platform/ui/fonts.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

/// Nothing in it depends on a device's resolution or on a character's neighbours.
QFont PageFont(const FontSpec& spec) {
  QFont font = ToQFont(spec);
  // One pixel is one twip here: 12 points at 20 twips each give 240. The minimum of 1 is there
  // because Qt refuses a pixel size of 0.
  font.setPixelSize(std::max(qRound(font.pointSizeF() * TwipsPerPoint), 1));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

/// Tabs and other control characters take the room of a blank.
QString Printable(std::string_view ansi) {
  QString text = FromAnsi(ansi);
  for (QChar& c : text) {
    if (!c.isPrint()) c = ' ';
  }
  return text;
}

int HeightOf(const QFontMetricsF& metrics) { return qCeil(metrics.height()); }

}  // namespace

FontMeasure MeasurePageFont(const FontSpec& font) {
  const QFontMetricsF metrics(PageFont(font));
  FontMeasure measure{.TextHeight = HeightOf(metrics)};
  for (std::size_t code = 0; code < measure.Widths.size(); ++code) {
    measure.Widths[code] =
        metrics.horizontalAdvance(Printable(std::string(1, static_cast<char>(code))));
  }
  return measure;
}

int PageText::Draw(int x, int y, const FontSpec& font, std::string_view text) {
  // The height of 0 makes the first call set the font even if it equals the default one. The
  // painter's font must not be changed elsewhere between calls, as an equal `font` skips
  // `setFont`.
  if (height_ == 0 || font != font_) {
    font_ = font;
    const QFont pageFont = PageFont(font);
    const QFontMetricsF metrics(pageFont);
    ascent_ = qRound(metrics.ascent());
    height_ = HeightOf(metrics);
    painter_.setFont(pageFont);
  }
  // Qt places text by its baseline, so the ascent is added to the top edge.
  painter_.drawText(x, y + ascent_, Printable(text));
  return height_;
}

}  // namespace quilmar

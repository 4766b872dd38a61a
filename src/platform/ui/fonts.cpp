#include "platform/ui/fonts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QStringList>

#include "platform/text.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

constexpr const char* DefaultFamily = "MS Sans Serif";
constexpr double DefaultPoints = 8.25;
constexpr double LargestPoints = 2160;

struct Fallback {
  std::string_view Family;
  const char* StandIn;
  QFont::StyleHint Hint;
};

// Qt's own choice for these families is wider than they are, and clips captions.
constexpr std::array<Fallback, 7> Fallbacks = {{
    {DefaultFamily, "Liberation Sans", QFont::SansSerif},
    {"Tahoma", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"MS Serif", "Liberation Serif", QFont::Serif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Courier", "Liberation Mono", QFont::TypeWriter},
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
}};

}  // namespace

QFont ToQFont(const FontSpec& spec) {
  const std::string_view family = spec.Name.empty() ? DefaultFamily : std::string_view(spec.Name);
  QFont font;
  QStringList families{FromUtf8(family)};
  for (const Fallback& fallback : Fallbacks) {
    if (!EqualsNoCase(fallback.Family, family)) continue;
    families.append(fallback.StandIn);
    font.setStyleHint(fallback.Hint);
  }
  font.setFamilies(families);
  // Zero or a negative size means the default: 0 gives 8.25, while 3000 is cut to 2160.
  font.setPointSizeF(spec.Size > 0 ? std::min(spec.Size, LargestPoints) : DefaultPoints);
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  font.setUnderline(spec.Underline);
  font.setStrikeOut(spec.Strikethrough);
  return font;
}

FontSpec ToFontSpec(const QFont& font) {
  return {.Name = font.family().toStdString(),
          .Size = font.pointSizeF(),
          .Bold = font.bold(),
          .Italic = font.italic(),
          .Underline = font.underline(),
          .Strikethrough = font.strikeOut()};
}

QFont DefaultFont(QFont::Weight weight) { return DesignFont(DefaultFamily, DefaultPoints, weight); }

QFont DesignFont(const char* name, double points, QFont::Weight weight) {
  QFont font = ToQFont({.Name = name, .Size = points});
  // Must follow `ToQFont`, whose `setBold` sets the weight too and would overwrite this one.
  font.setWeight(weight);
  return font;
}

}  // namespace quilmar

/*
 * Checks the conversion between font settings and Qt fonts in both directions, with substitutes
 * for families that are not installed.
 */
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QFontInfo>

#include <gmock/gmock.h>

namespace quilmar {
namespace {

TEST(Fonts, AMissingFamilyIsDrawnInItsStandInButKeepsItsName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"MS Sans Serif", "Liberation Sans"},
      {"ms serif", "Liberation Serif"},
      {"Courier", "Liberation Mono"}};
  for (const auto& [name, standIn] : cases) {
    const FontSpec spec{.Name = name, .Size = 8.25, .Bold = true, .Strikethrough = true};
    const QFontInfo drawn(ToQFont(spec));
    // Where the family itself is installed, it may be drawn instead of its substitute.
    EXPECT_THAT(drawn.family().toStdString(), testing::AnyOf(standIn, testing::StrCaseEq(name)));
    // At 96 dots per inch 8.25 points are 8.25 * 96 / 72 = 11 pixels.
    EXPECT_EQ(drawn.pixelSize(), 11);
    EXPECT_EQ(ToFontSpec(ToQFont(spec)), spec);
  }
}

TEST(Fonts, EmptySettingsGiveTheDefaultFont) { EXPECT_EQ(ToQFont({}), QApplication::font()); }

}  // namespace
}  // namespace quilmar

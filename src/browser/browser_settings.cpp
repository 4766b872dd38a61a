/*
 * Maps the browser's settings to keys in one section of the settings file, and back. Read builds
 * the whole structure at once, through small helpers that turn a key's text into a number, a flag
 * or a font. Storing is split by occasion, and each group of keys goes through a single Update
 * call, while a bar's share is written on its own. Reading and storing both take a bar's key from
 * FractionKey, so they cannot drift apart.
 */
#include "browser/browser_settings.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// Far wider than any screen, and a bound on the report columns that derive from it.
constexpr int MaxColWidth3 = 32767;

// A vertical bar sets the first panel's width, a horizontal one the second panel's height.
const char* FractionKey(Direction bar) {
  return bar == Direction::Vertical ? "Panel1Width" : "Panel2Height";
}

double ReadReal(const Settings& ini, std::string_view key) {
  return LeadingNumber(ini.GetIniValue(StartupSection, key));
}

// Any number but zero counts as set, so -1 is as good as 1.
bool ReadFlag(const Settings& ini, std::string_view key) {
  return ini.GetIniNumber(StartupSection, key) != 0;
}

std::optional<FontSpec> ReadFont(const Settings& ini) {
  FontSpec font{.Name = ini.GetIniValue(StartupSection, "FontName"),
                .Size = ReadReal(ini, "FontSize"),
                .Bold = ReadFlag(ini, "FontBold")};
  // Half a font is no font: without a name or a positive size, the designed fonts stay.
  if (font.Name.empty() || font.Size <= 0) return std::nullopt;
  return font;
}

}  // namespace

// A column width outside the limits is pulled to the nearer one, so 40000 becomes 32767. MergeCol2
// is stored as a word, yet a nonzero number is accepted too.
BrowserSettings BrowserSettings::Read(const Settings& ini) {
  return {.Grid = {.Compress = ReadFlag(ini, "Compress"),
                   .Enhance = ReadFlag(ini, "Enhance"),
                   .EnhanceRoutine = ReadFlag(ini, "EnhanceRoutine"),
                   .EnhanceName = ReadFlag(ini, "EnhanceName"),
                   .ContextView = ReadFlag(ini, "ContextView")},
          .ColWidth3 =
              std::clamp(ini.GetIniNumber(StartupSection, "ColWidth3"), MinColWidth3, MaxColWidth3),
          .MergeCol2 = EqualsNoCase(ini.GetIniValue(StartupSection, "MergeCol2"), "True") ||
                       ReadFlag(ini, "MergeCol2"),
          .ExtendedSearch = ReadFlag(ini, "ExtendedSearch"),
          .Panels = {.HidePanel1 = ReadFlag(ini, "HidePanel1"),
                     .HidePanel3 = ReadFlag(ini, "HidePanel3")},
          .Font = ReadFont(ini)};
}

void BrowserSettings::StoreView(Settings& ini) const {
  ini.Update([this](IniFile& file) {
    file.Set(StartupSection, "Enhance", FlagText(Grid.Enhance));
    file.Set(StartupSection, "EnhanceRoutine", FlagText(Grid.EnhanceRoutine));
    file.Set(StartupSection, "EnhanceName", FlagText(Grid.EnhanceName));
    file.Set(StartupSection, "Compress", FlagText(Grid.Compress));
    file.Set(StartupSection, "ContextView", FlagText(Grid.ContextView));
    file.Set(StartupSection, "HidePanel1", FlagText(Panels.HidePanel1));
    file.Set(StartupSection, "HidePanel3", FlagText(Panels.HidePanel3));
    file.Set(StartupSection, "ColWidth3", std::to_string(ColWidth3));
  });
}

void BrowserSettings::StoreOnExit(Settings& ini) const {
  ini.Update([this](IniFile& file) {
    file.Set(StartupSection, "MergeCol2", MergeCol2 ? "True" : "False");
    file.Set(StartupSection, "ExtendedSearch", FlagText(ExtendedSearch));
  });
}

void StoreFont(Settings& ini, const FontSpec& font) {
  ini.Update([&](IniFile& file) {
    file.Set(StartupSection, "FontName", font.Name);
    file.Set(StartupSection, "FontSize", DecimalText(font.Size));
    file.Set(StartupSection, "FontBold", FlagText(font.Bold));
  });
}

Fractions ReadFractions(const Settings& ini) {
  return {.Panel1Width = ReadReal(ini, FractionKey(Direction::Vertical)),
          .Panel2Height = ReadReal(ini, FractionKey(Direction::Horizontal))};
}

// Rounds the share to seven decimals before it is stored, so 1/3 becomes 0.3333333.
void StoreFraction(Settings& ini, Direction bar, double share) {
  constexpr double SevenDecimals = 1e7;
  ini.SetIniValue(StartupSection, FractionKey(bar),
                  DecimalText(RoundHalfEven(share * SevenDecimals) / SevenDecimals));
}

}  // namespace quilmar

/*
 * Moves report choices between the settings file and `ReportSettings`. Loading starts from the
 * defaults of the struct and lets stored keys replace them. Saving is split in two, so that the
 * fonts and the dialog's state can be kept without accepting the listings and margins. The keys
 * are spread over the startup section, one section for the dialog and one for each font, and a key
 * has to be spelled alike on both sides to come back.
 */
#include "reports/report_settings.h"

#include <string>
#include <string_view>

#include "platform/ini_file.h"
#include "platform/numbers.h"

namespace quilmar {
namespace {

constexpr std::string_view Dialog = "ZOTest";
constexpr std::string_view HeaderFont = "CD1";
constexpr std::string_view TextFont = "CD2";

/// Values are read through a buffer of this size.
constexpr int ValueSize = 25;

FontSpec LoadFont(const Settings& ini, std::string_view section, const FontSpec& standard) {
  // A stored number other than 0 switches the flag on. The fallback follows the same rule, with -1
  // standing for a standard font that has the trait.
  const auto flag = [&](std::string_view key, bool fallback) {
    return ini.ZOGetIniInt(section, key, fallback ? -1 : 0) != 0;
  };
  return {.Name = ini.ZOGetIniString(section, "FontName", standard.Name, ValueSize),
          .Size = 1.0 * ini.ZOGetIniInt(section, "FontSize", RoundToInt(standard.Size)),
          .Bold = flag("FontBold", standard.Bold),
          .Italic = flag("FontItalic", standard.Italic),
          .Underline = flag("FontUnderLine", standard.Underline)};
}

void SaveFont(IniFile& file, std::string_view section, const FontSpec& font) {
  file.Set(section, "FontName", font.Name);
  file.Set(section, "FontSize", DecimalText(font.Size));
  file.Set(section, "FontBold", FlagText(font.Bold));
  file.Set(section, "FontUnderLine", FlagText(font.Underline));
  file.Set(section, "FontItalic", FlagText(font.Italic));
}

}  // namespace

ReportSettings LoadReportSettings(const Settings& ini) {
  const auto number = [&](std::string_view key) {
    return LeadingNumber(ini.ZOGetIniString(StartupSection, key, "0", ValueSize));
  };
  // The number is rounded before the test, so -1 and 1 are on, while 0.3 becomes 0 and is off.
  const auto flag = [&](std::string_view key) { return RoundToInt(number(key)) != 0; };

  ReportSettings settings;
  // The right side is worked out before the assignment, so the two `LoadFont` calls still see the
  // built-in fonts and use them as fallbacks.
  settings.Style = {.HeaderFont = LoadFont(ini, HeaderFont, settings.Style.HeaderFont),
                    .TextFont = LoadFont(ini, TextFont, settings.Style.TextFont),
                    .TopMargin = number("TopMargin"),
                    .LeftMargin = number("LeftMargin"),
                    .HideHeadings = flag("HideHeadings")};
  // With neither listing named, both are made.
  settings.PrintSource = flag("PrintSource") || !flag("PrintQuil");
  // Naming one listing alone switches the other off. With `PrintSource` 0 and `PrintQuil` 1, the
  // source gets "0 or not 1", which is false, and this gets true. With both at 1, both are made.
  settings.PrintQuil = flag("PrintQuil") || !flag("PrintSource");
  settings.SuppressUsage = flag("SuppressUsage");
  settings.ToText = flag("ToText");
  settings.FSP = ini.ZOGetIniInt(Dialog, "FSP", settings.FSP);
  settings.Top = ini.ZOGetIniInt(Dialog, "Top", settings.Top);
  settings.Left = ini.ZOGetIniInt(Dialog, "Left", settings.Left);
  return settings;
}

void SaveReportChoices(Settings& ini, const ReportSettings& settings, const Scope& scope) {
  ini.Update([&](IniFile& file) {
    file.Set(StartupSection, "TopMargin", DecimalText(settings.Style.TopMargin));
    file.Set(StartupSection, "LeftMargin", DecimalText(settings.Style.LeftMargin));
    file.Set(StartupSection, "SuppressUsage", FlagText(settings.SuppressUsage));
    file.Set(StartupSection, "HideHeadings", FlagText(settings.Style.HideHeadings));
    file.Set(StartupSection, "RoutineOnly", FlagText(scope.RoutineOnly()));
    // Written as off whatever the scope is.
    file.Set(StartupSection, "FileOnly", FlagText(false));
    // Stored as a word, unlike the flags around it. `LoadReportSettings` does not read it, so a
    // load leaves it false.
    file.Set(StartupSection, "prfsel", settings.prfsel ? "True" : "False");
    file.Set(StartupSection, "PrintSource", FlagText(settings.PrintSource));
    file.Set(StartupSection, "PrintQuil", FlagText(settings.PrintQuil));
  });
}

void SaveDialogState(Settings& ini, const ReportSettings& settings) {
  ini.Update([&](IniFile& file) {
    file.Set(Dialog, "Top", std::to_string(settings.Top));
    file.Set(Dialog, "Left", std::to_string(settings.Left));
    file.Set(Dialog, "FSP", std::to_string(settings.FSP));
    SaveFont(file, HeaderFont, settings.Style.HeaderFont);
    SaveFont(file, TextFont, settings.Style.TextFont);
    // Not where it is read from, so the dialog opens at its full height again.
    file.Set(TextFont, "ToText", FlagText(settings.ToText));
  });
}

}  // namespace quilmar

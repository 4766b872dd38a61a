/*
 * Turns the text and numbers of the settings file into the values that the main window works with,
 * and writes some of them back. The languages stand under numbered keys, and the check at startup
 * makes sure that their numbers have no gap.
 */
#include "app/startup_settings.h"

#include "platform/files.h"

namespace quilmar {
namespace {

constexpr int MostLanguages = 10;

std::string LanguageKey(int number) { return "language" + std::to_string(number); }

std::string Language(const Settings& ini, int number) {
  return ini.GetIniValue("Languages", LanguageKey(number));
}

// Both bounds are allowed: with a standard of 9000 and a screen of 15000, a stored 15000 is kept,
// while 8999 and 15001 both give 9000.
int FittingLength(int stored, int standard, int screen) {
  return stored < standard || stored > screen ? standard : stored;
}

}  // namespace

std::vector<std::string> ReadLanguages(const Settings& ini) {
  std::vector<std::string> languages;
  for (int number = 1; number <= MostLanguages; ++number) {
    std::string name = Language(ini, number);
    if (!name.empty()) languages.push_back(std::move(name));
  }
  return languages;
}

std::string StartupProblem(const Settings& ini) {
  if (!FileExists(ini.IniFileName())) {
    return "Missing ini file " + ini.IniFileName().string() +
           "\r\nCopy to exec's directory and try again";
  }
  // Compares each key with the one before it, hence the start at 2. If only language1 and
  // language3 are filled, number 3 is reported for lack of language2. A list without languages
  // passes.
  for (int number = 2; number <= MostLanguages; ++number) {
    if (!Language(ini, number).empty() && Language(ini, number - 1).empty()) {
      return "error in Form load\r\n[Languages] has " + LanguageKey(number) + " but no " +
             LanguageKey(number - 1);
    }
  }
  return {};
}

RunOptions ReadRunOptions(const Settings& ini) {
  const auto isSet = [&](std::string_view key) {
    return ini.GetIniNumber(StartupSection, key) != 0;
  };
  // Two keys have names unlike their options: "Comments" is nonzero when form definitions are
  // included, and "Blanks" when skipped code is listed.
  return {
      .OpLevel = isSet("OpLevel") ? Level::Intensive : Level::Minimum,
      .DoOneLetter = isSet("OneLetter"),
      .DoLiterals = isSet("Literals"),
      .SkipFormDefs = !isSet("Comments"),
      .ListSkipped = isSet("Blanks"),
      .CurrentLanguage = Language(ini, 1),
  };
}

void SaveOpLevel(Settings& ini, Level level) {
  // ReadRunOptions takes 0 for Minimum and other numbers for Intensive, so the enumerators' values
  // are part of the file's format.
  ini.SetIniValue(StartupSection, "OpLevel", std::to_string(static_cast<int>(level)));
}

WindowTwips ReadBrowserSize(const Settings& ini, WindowTwips screen) {
  return {FittingLength(ini.GetIniNumber(StartupSection, "Phase2Width"), 9000, screen.Width),
          FittingLength(ini.GetIniNumber(StartupSection, "Phase2Height"), 6800, screen.Height)};
}

void SaveBrowserSize(Settings& ini, WindowTwips size) {
  ini.Update([size](IniFile& file) {
    file.Set(StartupSection, "Phase2Height", std::to_string(size.Height));
    file.Set(StartupSection, "Phase2Width", std::to_string(size.Width));
  });
}

}  // namespace quilmar

/// The settings file, Quilmar.ini in the program's folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/ini_file.h"
#include "platform/paths.h"

namespace quilmar {

// What several parts of the program look up.
inline constexpr std::string_view StartupSection = "Startup";
inline constexpr std::string_view SpecialCharsSection = "SpecialChars";
inline constexpr std::string_view SpecialCharsKey = "Chars";

/// How the settings file says on and off.
constexpr std::string_view FlagText(bool on) { return on ? "-1" : "0"; }

/// Reads and writes single keys. Names match in any letter case, values are bytes, and whatever is
/// missing reads as empty. Every write goes to the file at once, on top of any edit made outside.
class Settings {
 public:
  explicit Settings(const Path& programFolder);

  const Path& IniFileName() const;

  /// Takes in any edit that was made outside the program.
  void Reload();

  /// At most the first 259 characters of the value.
  std::string GetIniValue(std::string_view section, std::string_view key) const;

  /// The number that the value begins with, rounded; 0 when there is none.
  int GetIniNumber(std::string_view section, std::string_view key) const;

  int ZOGetIniInt(std::string_view section, std::string_view key, int fallback) const;
  std::string ZOGetIniString(std::string_view section, std::string_view key,
                             std::string_view fallback, int size) const;

  std::error_code SetIniValue(std::string_view section, std::string_view key,
                              std::string_view value);
  std::error_code ZOWriteIni(std::string_view section, std::string_view key,
                             std::string_view value);
  std::error_code ClearIniKey(std::string_view section, std::string_view key);
  std::error_code DeleteIniSection(std::string_view section);

  /// Writes all that `change` does, or nothing of it.
  std::error_code Update(const std::function<void(IniFile&)>& change);

 private:
  Path fileName_;
  IniFile content_;
};

}  // namespace quilmar

/*
 * Keeps the settings as a parsed copy of an INI file. Reads are answered from content_ alone,
 * without touching the disk. Writes go through Update, which reads the file anew, applies the
 * change, saves the result and only then replaces content_. What another program wrote to the file
 * is therefore seen after Reload or the next successful write.
 */
#include "core/settings.h"

#include <algorithm>
#include <utility>

#include "core/product.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace quilmar {
namespace {

constexpr int ValueSize = 260;

}  // namespace

Settings::Settings(const Path& programFolder)
    : fileName_(programFolder / (std::string(ProductName) + ".ini")) {
  Reload();
}

const Path& Settings::IniFileName() const { return fileName_; }

void Settings::Reload() {
  std::string bytes;
  // ReadFile yields an error code, so true means failure: a missing or unreadable file counts as
  // empty.
  content_ = ReadFile(fileName_, bytes) ? IniFile() : IniFile(bytes);
}

std::string Settings::GetIniValue(std::string_view section, std::string_view key) const {
  return ZOGetIniString(section, key, "", ValueSize);
}

int Settings::GetIniNumber(std::string_view section, std::string_view key) const {
  return RoundToInt(LeadingNumber(GetIniValue(section, key)));
}

int Settings::ZOGetIniInt(std::string_view section, std::string_view key, int fallback) const {
  const std::optional<std::string_view> value = content_.Get(section, key);
  // Cut at the point, not rounded: 2.7 gives 2. The fallback is for a missing key, not for an
  // empty value.
  return value ? RoundToInt(LeadingNumber(value->substr(0, value->find('.')))) : fallback;
}

std::string Settings::ZOGetIniString(std::string_view section, std::string_view key,
                                     std::string_view fallback, int size) const {
  const std::string_view value = content_.Get(section, key).value_or(fallback);
  // At most one byte less than `size` is returned, so 260 lets 259 through; a size of 1 or below
  // yields an empty string.
  return std::string(value.substr(0, std::max(size, 1) - 1));
}

std::error_code Settings::SetIniValue(std::string_view section, std::string_view key,
                                      std::string_view value) {
  return Update([&](IniFile& file) { file.Set(section, key, value); });
}

std::error_code Settings::ZOWriteIni(std::string_view section, std::string_view key,
                                     std::string_view value) {
  return SetIniValue(section, key, value);
}

std::error_code Settings::ClearIniKey(std::string_view section, std::string_view key) {
  return SetIniValue(section, key, "");
}

std::error_code Settings::DeleteIniSection(std::string_view section) {
  return Update([&](IniFile& file) { file.DeleteSection(section); });
}

std::error_code Settings::Update(const std::function<void(IniFile&)>& change) {
  std::string before;
  // A file that is there but cannot be read must not be replaced by one that holds only the change.
  const std::error_code readError = ReadFile(fileName_, before);
  if (readError && readError != std::errc::no_such_file_or_directory) return readError;

  IniFile changed(before);
  change(changed);
  // Unchanged bytes are not written. When the write fails, content_ stays as it was.
  if (const std::string after = changed.Bytes(); after != before) {
    if (const std::error_code error = WriteFile(fileName_, after)) return error;
  }
  content_ = std::move(changed);
  return {};
}

}  // namespace quilmar

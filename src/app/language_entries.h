/// The keywords and object names of a language that the user may edit.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/settings.h"

namespace quilmar {

struct KeywordEntry {
  std::string Name;
  /// The code as it is stored. The user can choose only between tracking and ignoring.
  std::string Code = "*";
  bool LeftSide = false;

  static KeywordEntry Chosen(std::string_view name, bool tracked, bool leftSide);

  bool Tracked() const { return Code.starts_with('&'); }
  bool operator==(const KeywordEntry&) const = default;
};

struct LanguageEntries {
  std::vector<KeywordEntry> Keywords;
  std::vector<std::string> Objects;

  bool operator==(const LanguageEntries&) const = default;
};

/// Both lists sorted, with each name once.
LanguageEntries ReadLanguageEntries(const Settings& ini, const std::string& language);

/// What the user made of `loaded`, laid over the lists as they stand now in `current`: entries
/// that another command added or changed meanwhile stay, unless the user removed or changed them.
LanguageEntries MergeLanguageEntries(const LanguageEntries& loaded, const LanguageEntries& edited,
                                     const LanguageEntries& current);

/// Replaces both lists and rids the language's fixed section of gaps and repeats, in one write.
[[nodiscard]] std::error_code WriteLanguageEntries(Settings& ini, const std::string& language,
                                                   const LanguageEntries& entries);

struct Addition {
  bool AlreadyThere = false;
  std::error_code Error;
};

/// Each stores one more entry behind the others, unless the language has that name already.
Addition AddKeyword(Settings& ini, const std::string& language, const KeywordEntry& keyword);
Addition AddObjectName(Settings& ini, const std::string& language, const std::string& name);

}  // namespace quilmar

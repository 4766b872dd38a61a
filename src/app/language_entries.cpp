#include "app/language_entries.h"

#include <algorithm>
#include <functional>
#include <map>

#include "platform/text.h"

namespace quilmar {
namespace {

/// A list that is stored under numbered keys, with the highest number under a key of its own.
struct NumberedList {
  std::string Section;
  std::string_view CountKey;
  std::string_view Prefix;

  std::string Key(int number) const { return std::string(Prefix) + std::to_string(number); }
};

NumberedList KeywordsOf(const std::string& language) { return {language, "MaxMacros", "Key"}; }
NumberedList ObjectsOf(const std::string& language) { return {language, "Objects", "Object"}; }
NumberedList FixedKeysOf(const std::string& language) { return KeywordsOf(language + " - FIXED"); }

/// How far a list without a count is read.
constexpr int UncountedReach = 200;
constexpr int HighestNumber = 32767;

/// The values that are not empty, by their numbers.
using Stored = std::map<int, std::string>;

int CountOf(const Settings& ini, const NumberedList& list) {
  return std::clamp(ini.GetIniNumber(list.Section, list.CountKey), 0, HighestNumber);
}

Stored ReadUpTo(const Settings& ini, const NumberedList& list, int last) {
  Stored stored;
  for (int number = 0; number <= last; ++number) {
    std::string value = ini.GetIniValue(list.Section, list.Key(number));
    if (!value.empty()) stored.emplace(number, std::move(value));
  }
  return stored;
}

Stored Read(const Settings& ini, const NumberedList& list) {
  const int count = CountOf(ini, list);
  return ReadUpTo(ini, list, count > 0 ? count : UncountedReach);
}

std::vector<std::string> ValuesOf(const Stored& stored) {
  std::vector<std::string> values;
  for (const auto& entry : stored) values.push_back(entry.second);
  return values;
}

template <typename Item, typename Name = std::identity>
void SortOnce(std::vector<Item>& items, Name name = {}) {
  std::ranges::stable_sort(items, LessNoCase, name);
  const auto repeats = std::ranges::unique(items, {}, name);
  items.erase(repeats.begin(), repeats.end());
}

std::string_view TakeField(std::string_view& text) {
  const std::string_view field = text.substr(0, text.find('/'));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

/// A bare name reads as a keyword to ignore, so that storing the list repairs it.
KeywordEntry ParseKeyword(std::string_view text) {
  KeywordEntry keyword{.Name = std::string(TakeField(text))};
  if (!text.empty()) keyword.Code = TakeField(text);
  keyword.LeftSide = text.starts_with('L');
  return keyword;
}

std::string KeywordText(const KeywordEntry& keyword) {
  return std::string(TrimRight(keyword.Name)) + "/" + keyword.Code +
         (keyword.LeftSide ? "/L/" : "/R/");
}

std::string SignedCount(int count) { return " " + std::to_string(count); }

/// Stores `values` from number 1 on, and returns how many they are.
int WriteValues(IniFile& file, const NumberedList& list, const std::vector<std::string>& values) {
  int number = 0;
  for (const std::string& value : values) file.Set(list.Section, list.Key(++number), value);
  return number;
}

/// All that could be read back later: an emptied list is read as far as one without a count.
Stored ReadLeftovers(const Settings& ini, const NumberedList& list) {
  return ReadUpTo(ini, list, std::max(CountOf(ini, list), UncountedReach));
}

void Replace(IniFile& file, const NumberedList& list, const Stored& old,
             const std::vector<std::string>& values) {
  for (const auto& entry : old) file.Set(list.Section, list.Key(entry.first), "");
  file.Set(list.Section, list.CountKey, SignedCount(WriteValues(file, list, values)));
}

void CompactFixedKeys(IniFile& file, const NumberedList& list, std::vector<std::string> entries) {
  SortOnce(entries);
  file.DeleteSection(list.Section);
  file.Set(list.Section, list.CountKey, std::to_string(WriteValues(file, list, entries)));
}

/// Adds `value` unless an entry begins with the same name.
bool Append(Settings& ini, const NumberedList& list, const std::string& value) {
  const auto nameOf = [](std::string_view entry) { return TakeField(entry); };
  ini.Reload();
  int last = CountOf(ini, list);
  for (const auto& entry : Read(ini, list)) {
    if (nameOf(entry.second) == nameOf(value)) return false;
    last = std::max(last, entry.first);
  }
  ini.Update([&](IniFile& file) {
    file.Set(list.Section, list.Key(last + 1), value);
    file.Set(list.Section, list.CountKey, SignedCount(last + 1));
  });
  return true;
}

}  // namespace

KeywordEntry KeywordEntry::Chosen(std::string_view name, bool tracked, bool leftSide) {
  return {std::string(name), tracked ? "&" : "*", leftSide};
}

LanguageEntries ReadLanguageEntries(const Settings& ini, const std::string& language) {
  LanguageEntries entries{.Objects = ValuesOf(Read(ini, ObjectsOf(language)))};
  for (const auto& entry : Read(ini, KeywordsOf(language))) {
    entries.Keywords.push_back(ParseKeyword(entry.second));
  }
  SortOnce(entries.Keywords, &KeywordEntry::Name);
  SortOnce(entries.Objects);
  return entries;
}

std::error_code WriteLanguageEntries(Settings& ini, const std::string& language,
                                     const LanguageEntries& entries) {
  std::vector<std::string> keywords;
  for (const KeywordEntry& keyword : entries.Keywords) keywords.push_back(KeywordText(keyword));
  std::vector<std::string> objects;
  for (const std::string& name : entries.Objects) objects.emplace_back(TrimRight(name));

  ini.Reload();
  const Stored oldKeywords = ReadLeftovers(ini, KeywordsOf(language));
  const Stored oldObjects = ReadLeftovers(ini, ObjectsOf(language));
  const Stored fixedKeys = Read(ini, FixedKeysOf(language));
  return ini.Update([&](IniFile& file) {
    Replace(file, KeywordsOf(language), oldKeywords, keywords);
    Replace(file, ObjectsOf(language), oldObjects, objects);
    CompactFixedKeys(file, FixedKeysOf(language), ValuesOf(fixedKeys));
  });
}

bool AddKeyword(Settings& ini, const std::string& language, const KeywordEntry& keyword) {
  return Append(ini, KeywordsOf(language), KeywordText(keyword));
}

bool AddObjectName(Settings& ini, const std::string& language, const std::string& name) {
  return Append(ini, ObjectsOf(language), name);
}

}  // namespace quilmar

/*
 * Reads, merges and stores a language's keywords and object names, which the settings hold as
 * numbered entries with a count. Reading parses and sorts them; merging applies the user's edits
 * to entries that may have changed meanwhile; writing renumbers them from 1. Single additions skip
 * the merge and take the next free number. Whatever writes reloads the settings first and works
 * out the numbers before the update, so that they fit what is stored now.
 */
#include "app/language_entries.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/language_lists.h"
#include "platform/fields.h"
#include "platform/text.h"

namespace quilmar {
namespace {

template <typename Item, typename Name = std::identity>
void SortOnce(std::vector<Item>& items, Name name = {}) {
  // Puts equal names side by side, which std::unique needs, and keeps the first of them. The order
  // ignores case but the comparison does not, so "Print" and "print" both stay.
  std::ranges::stable_sort(items, LessNoCase, name);
  const auto same = [&](const Item& a, const Item& b) {
    return std::invoke(name, a) == std::invoke(name, b);
  };
  items.erase(std::unique(items.begin(), items.end(), same), items.end());
}

/// A bare name reads as a keyword to ignore, so that storing the list repairs it.
KeywordEntry ParseKeyword(std::string_view text) {
  KeywordEntry keyword{.Name = std::string(TakeField(text, "/"))};
  if (!text.empty()) keyword.Code = TakeField(text, "/");
  keyword.LeftSide = text.starts_with('L');
  return keyword;
}

std::string KeywordText(const KeywordEntry& keyword) {
  return std::string(TrimRight(keyword.Name)) + "/" + keyword.Code +
         (keyword.LeftSide ? "/L/" : "/R/");
}

// The blank stands where a minus sign would: 12 is stored as " 12".
std::string SignedCount(int count) { return " " + std::to_string(count); }

/// Stores `values` from number 1 on, and returns how many they are.
int WriteValues(IniFile& file, const NumberedList& list, const std::vector<std::string>& values) {
  int number = 0;
  // The number goes up before it is used, so the first key is 1, and an empty list returns 0.
  for (const std::string& value : values) file.Set(list.Section, list.Key(++number), value);
  return number;
}

/// The numbers up to `last` that have a value.
std::vector<int> NumbersInUse(const Settings& ini, const NumberedList& list, int last) {
  std::vector<int> numbers;
  // Starts at 0 although entries are written from 1, so that a stray entry 0 is found as well. The
  // result is in ascending order, so its last element is the highest number.
  for (int number = 0; number <= last; ++number) {
    if (!ini.GetIniValue(list.Section, list.Key(number)).empty()) numbers.push_back(number);
  }
  return numbers;
}

/// All that could be read back later: an emptied list is read as far as one without a count.
std::vector<int> NumbersToClear(const Settings& ini, const NumberedList& list) {
  return NumbersInUse(ini, list, std::max(list.Count(ini), NumberedList::UncountedReach));
}

void Replace(IniFile& file, const NumberedList& list, const std::vector<int>& oldNumbers,
             const std::vector<std::string>& values) {
  // The old entries must be emptied before the new ones are written, or this would wipe them. If 1
  // to 5 were in use and three values come, 4 and 5 end up empty.
  for (const int number : oldNumbers) file.Set(list.Section, list.Key(number), "");
  file.Set(list.Section, list.CountKey, SignedCount(WriteValues(file, list, values)));
}

/// Whether every number from 1 to the count, and no other, has an entry, and no two are the same.
bool IsCompact(const Settings& ini, const NumberedList& list) {
  const std::vector<std::string> entries = list.Read(ini);
  const std::set<std::string> different(entries.begin(), entries.end());
  // Duplicates and gaps both leave fewer different entries than the count: "a", "a", "b" with a
  // count of 3 gives 2. An empty list does not pass as compact, so it is written afresh.
  return !entries.empty() && std::ssize(different) == list.Count(ini) &&
         ini.GetIniValue(list.Section, list.Key(0)).empty();
}

void CompactFixedKeys(IniFile& file, const NumberedList& list, std::vector<std::string> entries) {
  SortOnce(entries);
  // This drops the old numbers and everything else in the section, so `entries` has to be read
  // beforehand.
  file.DeleteSection(list.Section);
  file.Set(list.Section, list.CountKey, std::to_string(WriteValues(file, list, entries)));
}

// `entry` is a copy of the view, so the caller's text is not cut. An entry without a slash is all
// name.
std::string_view NameIn(std::string_view entry) { return TakeField(entry, "/"); }

/// Adds `value` unless an entry has the same name.
Addition Append(Settings& ini, const NumberedList& list, const std::string& value) {
  // The duplicate check and the new number must rest on what is stored now, not on an earlier
  // reading.
  ini.Reload();
  if (std::ranges::count(list.Read(ini), NameIn(value), NameIn) > 0) return {.AlreadyThere = true};

  // A list can have entries and yet no count.
  const std::vector<int> inUse = NumbersInUse(ini, list, list.Reach(ini));
  // Goes past both the count and the highest number in use, so that no entry is overwritten: no
  // count with entries at 1, 2 and 5 gives 6, and a count of 8 gives 9.
  const int number = std::max(list.Count(ini), inUse.empty() ? 0 : inUse.back()) + 1;
  const std::error_code error = ini.Update([&](IniFile& file) {
    file.Set(list.Section, list.Key(number), value);
    file.Set(list.Section, list.CountKey, SignedCount(number));
  });
  return {.Error = error};
}

// Blanks at the end do not count in a comparison, as storing the lists drops them.
std::string_view NameOf(const KeywordEntry& keyword) { return TrimRight(keyword.Name); }
std::string_view NameOf(const std::string& name) { return TrimRight(name); }

/// The entries of `edited` that differ from those of `loaded`, and the names that it dropped, made
/// on `current`.
template <typename Item>
std::vector<Item> Merge(const std::vector<Item>& loaded, const std::vector<Item>& edited,
                        std::vector<Item> current) {
  const auto findIn = [](auto& items, std::string_view name) {
    return std::ranges::find(items, name, [](const Item& item) { return NameOf(item); });
  };
  for (const Item& item : loaded) {
    if (findIn(edited, NameOf(item)) != edited.end()) continue;
    if (const auto gone = findIn(current, NameOf(item)); gone != current.end()) current.erase(gone);
  }
  for (const Item& item : edited) {
    const auto before = findIn(loaded, NameOf(item));
    // The user left this entry alone, so whatever `current` holds stands, even a change or a
    // removal.
    if (before != loaded.end() && *before == item) continue;
    const auto now = findIn(current, NameOf(item));
    if (now == current.end()) {
      // New, or edited here while it was removed elsewhere; either way the user's entry is put in.
      current.push_back(item);
    } else {
      *now = item;
    }
  }
  return current;
}

}  // namespace

KeywordEntry KeywordEntry::Chosen(std::string_view name, bool tracked, bool leftSide) {
  return {std::string(name), tracked ? "&" : "*", leftSide};
}

LanguageEntries ReadLanguageEntries(const Settings& ini, const std::string& language) {
  LanguageEntries entries{.Objects = ObjectsOf(language).Read(ini)};
  for (const std::string& entry : KeywordsOf(language).Read(ini)) {
    entries.Keywords.push_back(ParseKeyword(entry));
  }
  // Keywords are compared by name alone, so of two with the same name the first stays, with its
  // code and side.
  SortOnce(entries.Keywords, &KeywordEntry::Name);
  SortOnce(entries.Objects);
  return entries;
}

LanguageEntries MergeLanguageEntries(const LanguageEntries& loaded, const LanguageEntries& edited,
                                     const LanguageEntries& current) {
  LanguageEntries merged{.Keywords = Merge(loaded.Keywords, edited.Keywords, current.Keywords),
                         .Objects = Merge(loaded.Objects, edited.Objects, current.Objects)};
  // Merge appends new entries at the end, so the order has to be restored.
  SortOnce(merged.Keywords, &KeywordEntry::Name);
  SortOnce(merged.Objects);
  return merged;
}

std::error_code WriteLanguageEntries(Settings& ini, const std::string& language,
                                     const LanguageEntries& entries) {
  std::vector<std::string> keywords;
  keywords.reserve(entries.Keywords.size());
  for (const KeywordEntry& keyword : entries.Keywords) keywords.push_back(KeywordText(keyword));
  std::vector<std::string> objects;
  objects.reserve(entries.Objects.size());
  for (const std::string& name : entries.Objects) objects.emplace_back(TrimRight(name));

  // Everything that depends on the stored state is read between this reload and the update. The
  // fixed keywords in particular must be in hand before their section is deleted.
  ini.Reload();
  const std::vector<int> oldKeywords = NumbersToClear(ini, KeywordsOf(language));
  const std::vector<int> oldObjects = NumbersToClear(ini, ObjectsOf(language));
  const std::vector<std::string> fixedKeys = FixedKeywordsOf(language).Read(ini);
  const bool compact = IsCompact(ini, FixedKeywordsOf(language));
  return ini.Update([&](IniFile& file) {
    Replace(file, KeywordsOf(language), oldKeywords, keywords);
    Replace(file, ObjectsOf(language), oldObjects, objects);
    // Renumbering parts the entries from the comments between them, so it needs a reason.
    if (!compact) CompactFixedKeys(file, FixedKeywordsOf(language), fixedKeys);
  });
}

Addition AddKeyword(Settings& ini, const std::string& language, const KeywordEntry& keyword) {
  // Only the name decides whether the keyword is already there; an existing entry keeps its code
  // and side.
  return Append(ini, KeywordsOf(language), KeywordText(keyword));
}

Addition AddObjectName(Settings& ini, const std::string& language, const std::string& name) {
  return Append(ini, ObjectsOf(language), name);
}

}  // namespace quilmar

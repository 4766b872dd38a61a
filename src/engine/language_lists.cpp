/*
 * Reads numbered lists such as Key0, Key1, Key2 from a settings section; `Read` gets its upper end
 * from `Reach`, which rests on the clamped `Count`.
 */
#include "engine/language_lists.h"

#include <algorithm>

namespace quilmar {

int NumberedList::Count(const Settings& ini) const {
  return std::clamp(ini.GetIniNumber(Section, CountKey), 0, HighestNumber);
}

int NumberedList::Reach(const Settings& ini) const {
  const int count = Count(ini);
  return count > 0 ? count : UncountedReach;
}

std::vector<std::string> NumberedList::Read(const Settings& ini) const {
  std::vector<std::string> values;
  // Both ends are included: a count of 3 reads the numbers 0 to 3. Gaps are skipped, so a value's
  // place in the result need not be its number.
  for (int number = 0, last = Reach(ini); number <= last; ++number) {
    std::string value = ini.GetIniValue(Section, Key(number));
    if (!value.empty()) values.push_back(std::move(value));
  }
  return values;
}

NumberedList KeywordsOf(const std::string& language) { return {language, "MaxMacros", "Key"}; }

NumberedList FixedKeywordsOf(const std::string& language) {
  return KeywordsOf(language + " - FIXED");
}

NumberedList ObjectsOf(const std::string& language) { return {language, "Objects", "Object"}; }

}  // namespace quilmar

/// Where the settings file keeps a language's keywords and object names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

namespace quilmar {

/// A list that is stored under numbered keys, with the highest number under a key of its own.
struct NumberedList {
  /// How far a list without a count is read.
  static constexpr int UncountedReach = 200;
  static constexpr int HighestNumber = 32767;

  std::string Section;
  std::string_view CountKey;
  std::string_view Prefix;

  std::string Key(int number) const { return std::string(Prefix) + std::to_string(number); }

  /// 0 when there is none, and never above `HighestNumber`.
  int Count(const Settings& ini) const;

  /// The highest number that is read.
  int Reach(const Settings& ini) const;

  /// The values that are not empty, in the order of their numbers.
  std::vector<std::string> Read(const Settings& ini) const;
};

NumberedList KeywordsOf(const std::string& language);
NumberedList FixedKeywordsOf(const std::string& language);
NumberedList ObjectsOf(const std::string& language);

}  // namespace quilmar

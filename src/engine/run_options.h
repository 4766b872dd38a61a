/// What the user chose in the wizard.
#pragma once

#include <string>

namespace quilmar {

/// How far a run takes qualified names apart. The values are those of the settings file.
enum class Level { Minimum = 0, Normal = 1, Intensive = 2 };

struct RunOptions {
  Level OpLevel = Level::Minimum;
  bool DoOneLetter = false;
  bool DoLiterals = false;
  /// A form's designer block is not listed; one header line stands for it.
  bool SkipFormDefs = true;
  /// Empty lines, directives and inactive branches are listed too.
  bool ListSkipped = false;
  /// Names the sections of the settings file that hold the keywords.
  std::string CurrentLanguage;
};

}  // namespace quilmar

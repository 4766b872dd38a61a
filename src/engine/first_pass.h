/// A quick look through a module for the keywords that it takes as names of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/keyword_table.h"
#include "engine/syntax.h"

namespace quilmar {

/// A routine named Split makes every Split a call of it, also one that is read before the routine
/// is. The parse pass has to know that beforehand, since it records nothing for a keyword.
struct BorrowedKeyword {
  std::string Name;
  bool IsPublic = false;
  bool IsEnumMember = false;
};

/// Looks at the module's routines and its public declarations, in every branch of every #If.
std::vector<BorrowedKeyword> FirstPass(std::string_view text, const KeywordTable& keywords,
                                       const LanguageSyntax& syntax);

}  // namespace quilmar

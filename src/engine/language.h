/// A programming language's rules, as the settings file gives them.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"
#include "engine/keyword_table.h"
#include "engine/syntax.h"

namespace quilmar {

struct Language {
  LanguageSyntax Syntax;
  std::vector<Keyword> Keywords;
  /// The names of object types.
  std::vector<std::string> Objects;
};

/// Reads the language's own section and its fixed one, whose entries take precedence, and writes
/// back the defaults of missing keys. Throws `RunFailure` when the entries are damaged or missing.
Language ReadLanguage(Settings& settings, const std::string& name);

}  // namespace quilmar

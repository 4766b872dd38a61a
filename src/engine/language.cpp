/*
 * Builds a `Language` from the settings in three steps: syntax, object names, then keywords.
 * Reading also writes, since syntax keys that are empty are filled with their defaults on the way.
 * Keywords from the language's own section go in first, so that the fixed ones can displace them.
 * Damaged lists end the run with a `RunFailure`.
 */
#include "engine/language.h"

#include <algorithm>
#include <optional>

#include "engine/language_lists.h"
#include "engine/run_failure.h"
#include "platform/code_page.h"
#include "platform/fields.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::size_t KeywordWidth = 50;
constexpr std::string_view Cedilla = "\xE7";

[[noreturn]] void RejectSection(const std::string& reason) {
  throw RunFailure(reason + "\r\nWhichArray = FormControls");
}

// An empty value counts as missing, so a key that is present but blank is overwritten too.
std::string ValueOrDefault(Settings& settings, const std::string& section, std::string_view key,
                           std::string_view fallback) {
  std::string value = settings.GetIniValue(section, key);
  if (!value.empty()) return value;
  settings.SetIniValue(section, key, fallback);
  return std::string(fallback);
}

LanguageSyntax ReadSyntax(Settings& settings, const std::string& section) {
  LanguageSyntax syntax;
  // The separator and the word-start set are there for the file's reader; the lexer has its own.
  ValueOrDefault(settings, section, "StmtDelimiter", ":");
  syntax.ContinuationChar = ValueOrDefault(settings, section, "StmtContinuation", "_");
  if (settings.GetIniValue(section, "WordBegin") != WordBeginSet) {
    settings.SetIniValue(section, "WordBegin", WordBeginSet);
  }
  // The flags add up: the set from the language's section, then the shared special characters,
  // then the single byte 0xE7.
  syntax.WordCharFlags =
      CharClass(ValueOrDefault(settings, section, "ValidWordChar", DefaultWordCharSet));
  syntax.WordCharFlags.Add(settings.GetIniValue(SpecialCharsSection, SpecialCharsKey));
  syntax.WordCharFlags.Add(Cedilla);
  return syntax;
}

std::vector<std::string> ValuesOf(const NumberedList& list, const Settings& settings) {
  // The raw number is tested because `Read` clamps it: a count of 40000 would otherwise be read as
  // 32767 without a word.
  if (settings.GetIniNumber(list.Section, list.CountKey) > NumberedList::HighestNumber) {
    RejectSection("Overflow in " + std::string(list.CountKey));
  }
  return list.Read(settings);
}

std::string_view TakeColumn(std::string_view& entry) {
  // The cut comes before the trim, so blanks that end up last within the 50 characters go as well.
  return TrimRight(TakeField(entry, "/").substr(0, KeywordWidth));
}

/// "keyword/code/side/"; an entry that lacks one of the strokes does not count.
std::optional<Keyword> ParseEntry(std::string_view entry) {
  if (std::ranges::count(entry, '/') < 3) return std::nullopt;
  // The columns are taken in their order in the entry: "Dim/X/L/" gives the text "Dim", the code
  // 'X' and the left side. An empty code leaves `Code::Plain`.
  Keyword keyword{std::string(TakeColumn(entry))};
  if (const std::string_view code = TakeColumn(entry); !code.empty()) {
    keyword.Code = static_cast<Code>(code.front());
  }
  keyword.LeftSide = TakeColumn(entry) == "L";
  return keyword;
}

}  // namespace

Language ReadLanguage(Settings& settings, const std::string& name) {
  Language language{ReadSyntax(settings, name)};
  language.Objects = ValuesOf(ObjectsOf(name), settings);

  std::vector<Keyword>& keywords = language.Keywords;
  for (const std::string& entry : ValuesOf(KeywordsOf(name), settings)) {
    // Only an entry without any stroke is fatal; one with one or two is passed over by
    // `ParseEntry`.
    if (!Contains(entry, '/')) RejectSection("Invalid keyword entry: " + AnsiToUtf8(entry));
    if (auto keyword = ParseEntry(entry)) keywords.push_back(std::move(*keyword));
  }
  for (const std::string& entry : ValuesOf(FixedKeywordsOf(name), settings)) {
    if (!Contains(entry, '/')) throw RunFailure("error:keyword file corrupted");
    auto fixed = ParseEntry(entry);
    if (!fixed) continue;
    // This also removes an earlier fixed entry of the same text, so the last fixed one wins.
    std::erase_if(keywords,
                  [&](const Keyword& own) { return EqualsNoCase(own.Text, fixed->Text); });
    keywords.push_back(std::move(*fixed));
  }
  if (keywords.empty()) throw RunFailure("Cannot find Translate table..Run Aborted");
  return language;
}

}  // namespace quilmar

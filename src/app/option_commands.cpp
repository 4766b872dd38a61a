/*
 * Asks the user for one value, converts it between the UTF-8 of the prompts and the ANSI text of
 * the settings, and stores it. A cancel writes nothing, and both commands pass a failed write to
 * the same report.
 */
#include "app/option_commands.h"

#include "app/language_entries.h"
#include "core/product.h"
#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {
namespace {

std::string KindText(Treatment treatment) {
  switch (treatment) {
    case Treatment::Keyword: return "a Language Keyword to track";
    case Treatment::Object: return "an Object";
    case Treatment::Ignored: return "Something to ignore";
  }
  return {};
}

}  // namespace

void ReportUnsavedSettings(const Services& services, std::error_code error) {
  services.User.Message("Could not write " + services.Ini.IniFileName().string() + "\r\n" +
                        error.message());
}

void EditSpecialChars(const Services& services) {
  // Reloading first makes the box offer, and the comparison below use, the settings as they stand
  // now.
  services.Ini.Reload();
  const std::string current =
      AnsiToUtf8(services.Ini.GetIniValue(SpecialCharsSection, SpecialCharsKey));
  const std::optional<std::string> answer = services.User.Input(
      "Enter/Add Special characters for your language", "International Chars", current);
  // An emptied box differs from a filled setting and is stored, whereas TreatEntryAs takes an
  // empty answer for a cancel.
  if (!answer || *answer == current) return;
  const std::error_code error =
      services.Ini.SetIniValue(SpecialCharsSection, SpecialCharsKey, Utf8ToAnsi(*answer));
  if (error) ReportUnsavedSettings(services, error);
}

void TreatEntryAs(const Services& services, const std::string& language, Treatment treatment,
                  std::string_view element) {
  const std::optional<std::string> answer =
      services.User.Input("Treat this as " + KindText(treatment), ProductName, AnsiToUtf8(element));
  if (!answer || answer->empty()) return;

  const std::string name = ToUpper(Utf8ToAnsi(*answer));
  const bool tracked = treatment == Treatment::Keyword;
  // Something to ignore is stored as a keyword too, with `tracked` false; Treatment::Object alone
  // goes to the list of objects.
  const Addition addition =
      treatment == Treatment::Object
          ? AddObjectName(services.Ini, language, name)
          : AddKeyword(services.Ini, language, KeywordEntry::Chosen(name, tracked, false));
  if (addition.AlreadyThere) services.User.Message("its in there.Use Options menu to change it");
  if (addition.Error) ReportUnsavedSettings(services, addition.Error);
}

}  // namespace quilmar

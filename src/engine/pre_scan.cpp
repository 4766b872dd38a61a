#include "engine/pre_scan.h"

#include <algorithm>
#include <array>

#include "engine/module_header.h"
#include "engine/run_failure.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::array BuiltInObjects = {
    "ActiveControl", "ActiveForm", "App", "Clipboard", "Debug",  "Err",    "Error",
    "Form",          "MDIForm",    "Me",  "Printer",   "Screen", "System", "VBA"};

void SortUnique(std::vector<std::string>& names) {
  std::ranges::stable_sort(names, LessNoCase);
  names.erase(std::unique(names.begin(), names.end(), EqualsNoCase), names.end());
}

/// Whether `text` looks like UTF-16 without its byte-order mark: in the code of a program nearly
/// every character is one of the first 256, so that every second byte is NUL. A NUL has no place in
/// a text file of the code page, where it is rare even in noise.
bool LooksLikeUtf16(std::string_view text) {
  constexpr std::size_t Sample = 4096;
  text = text.substr(0, std::min(text.size(), Sample) & ~std::size_t{1});
  std::array<std::size_t, 2> nuls{};
  for (std::size_t at = 0; at < text.size(); ++at) nuls[at % 2] += text[at] == '\0' ? 1 : 0;
  const std::size_t pairs = text.size() / 2;
  return pairs > 0 &&
         std::ranges::any_of(nuls, [&](std::size_t count) { return 2 * count > pairs; });
}

/// Such a file would read as noise, and whatever only it uses would be offered for removal.
void RefuseUtf16(std::string_view text, const Path& path) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || LooksLikeUtf16(text)) {
    throw RunFailure(path.string() +
                     "\r\nis saved as Unicode (UTF-16). Save it as ANSI text and run again.");
  }
}

/// Adds the module's entries to `tables` and returns the text after its name.
std::string_view ScanHeader(std::string_view text, bool formLike, RunTables& tables) {
  const auto module = static_cast<ModuleIndex>(tables.ClassNames.size());
  std::string& className = tables.ClassNames.emplace_back();
  std::vector<std::string>& controls = tables.FormControls.emplace_back();

  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = TakeLine(rest);
    if (const auto name = ModuleNameOn(line)) {
      className = *name;
      text = rest;
      break;
    }
    const auto object = formLike ? DesignerObjectOn(line) : std::nullopt;
    if (object && object->IsContainer()) {
      tables.AddObject(object->Name);
    } else if (object) {
      controls.emplace_back(object->Name);
    }
  }
  SortUnique(controls);
  if (!className.empty()) {
    NameRecord& name = tables.Names[tables.AddName(className)];
    name.IsObject = true;
    name.Modules.push_back(module);
  }
  return text;
}

/// The language's keywords and, in a run over several files, "AS INVOICE" and its like for each
/// module: the contexts of the declarations that name it.
KeywordTable BuildKeywordTable(std::vector<Keyword> keywords, const RunTables& tables) {
  for (const std::string& name : tables.ClassNames) {
    if (name.empty() || tables.FileCount() == 1) continue;
    for (const char* phrase : {"AS ", "NEW ", "AS NEW "}) {
      keywords.push_back({phrase + ToUpper(name), Code::ClassLink, true});
    }
  }
  return KeywordTable(std::move(keywords));
}

}  // namespace

void RequireFile(const Path& path) {
  if (!FileExists(path)) {
    throw RunFailure("FileStatsSave Failed for " + path.string() + "- aborting run");
  }
}

std::vector<ModuleNotes> PreScan(RunTables& tables, const Language& language) {
  for (const char* name : BuiltInObjects) tables.AddObject(name);
  for (const std::string& name : language.Objects) tables.AddObject(name);

  const KeywordTable keywords(language.Keywords);
  std::vector<ModuleNotes> modules;
  std::string text;
  for (const Path& path : tables.FilePaths) {
    RequireFile(path);
    if (const std::error_code error = ReadFile(path, text)) {
      throw RunFailure("Could not read from input file " + path.string() + "\r\n" +
                       error.message());
    }
    RefuseUtf16(text, path);
    const bool formLike = IsFormLike(path);
    const std::string_view code = ScanHeader(text, formLike, tables);
    modules.push_back(
        {.IsStandard = !formLike && !HasExtension(path, ".cls") && !HasVersionHeader(text),
         .IsExposed = IsExposed(code),
         .BorrowedKeywords = FirstPass(code, keywords, language.Syntax)});
  }

  tables.TranslateTable = BuildKeywordTable(language.Keywords, tables);
  for (int row = 0; row < tables.TranslateTable.RowCount(); ++row) tables.KeyUsage.Add({});
  return modules;
}

}  // namespace quilmar

#include "engine/pre_scan.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/ordered_work.h"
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

bool IsUtf16(std::string_view text) {
  return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || LooksLikeUtf16(text);
}

/// What a module's header says, before it is entered into the tables.
struct Header {
  std::string ClassName;
  /// The designer's containers, in the order of the file.
  std::vector<std::string> Containers;
  std::vector<std::string> Controls;
  /// Where the text after the module's name begins.
  std::size_t CodeStart = 0;
};

Header ReadHeader(std::string_view text, bool formLike) {
  Header header;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = TakeLine(rest);
    if (const auto name = ModuleNameOn(line)) {
      header.ClassName = *name;
      header.CodeStart = text.size() - rest.size();
      break;
    }
    const auto object = formLike ? DesignerObjectOn(line) : std::nullopt;
    if (object && object->IsContainer()) {
      header.Containers.emplace_back(object->Name);
    } else if (object) {
      header.Controls.emplace_back(object->Name);
    }
  }
  SortUnique(header.Controls);
  return header;
}

void EnterHeader(Header header, RunTables& tables) {
  const auto module = static_cast<ModuleIndex>(tables.ClassNames.size());
  for (const std::string& container : header.Containers) tables.AddObject(container);
  tables.FormControls.push_back(std::move(header.Controls));
  const std::string& className = tables.ClassNames.emplace_back(std::move(header.ClassName));
  if (!className.empty()) {
    NameRecord& name = tables.Names[tables.AddName(className)];
    name.IsObject = true;
    name.Modules.push_back(module);
  }
}

/// All that the pre-scan learns from one file without looking at another.
struct FileScan {
  bool Missing = false;
  std::error_code ReadError;
  bool Utf16 = false;
  SourceText Source;
  Header ModuleHeader;
  ModuleNotes Notes;
};

/// Whether `kept` holds the file as it is now.
bool StillSame(const Path& path, const KeptText* kept) {
  if (kept == nullptr || !kept->Whole) return false;
  const std::optional<FileStamp> stamp = StampOf(path);
  return stamp && *stamp == kept->Stamp;
}

void ScanFile(const Path& path, const KeywordTable& keywords, const LanguageSyntax& syntax,
              KeptText* kept, FileScan& scan) {
  scan.Missing = !FileExists(path);
  if (scan.Missing) return;
  std::string& text = scan.Source.Bytes;
  if (StillSame(path, kept)) {
    text = std::move(kept->Bytes);
    kept->Whole = false;
  } else {
    scan.ReadError = ReadFile(path, text);
  }
  if (scan.ReadError) return;
  scan.Utf16 = IsUtf16(text);
  if (scan.Utf16) return;
  scan.Source.Digest = Digest(text);
  scan.Source.LineEnds = static_cast<std::size_t>(std::ranges::count(text, '\n'));
  const bool formLike = IsFormLike(path);
  scan.ModuleHeader = ReadHeader(text, formLike);
  const std::string_view code = std::string_view(text).substr(scan.ModuleHeader.CodeStart);
  scan.Notes = {.IsStandard = !formLike && !HasExtension(path, ".cls") && !HasVersionHeader(text),
                .IsExposed = IsExposed(code),
                .BorrowedKeywords = FirstPass(code, keywords, syntax)};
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

[[noreturn]] void FileGone(const Path& path) {
  throw RunFailure("FileStatsSave Failed for " + path.string() + "- aborting run");
}

void RequireFile(const Path& path) {
  if (!FileExists(path)) FileGone(path);
}

void PreScan(RunTables& tables, const Language& language, int workers,
             std::span<const std::size_t> sizes, std::span<KeptText> kept, PassNotes& notes) {
  for (const char* name : BuiltInObjects) tables.AddObject(name);
  for (const std::string& name : language.Objects) tables.AddObject(name);

  const KeywordTable keywords(language.Keywords);
  const auto count = static_cast<int>(tables.FilePaths.size());
  std::vector<FileScan> scans(count);
  // The texts come from this thread's heap and stay as long as the listing that shows them; the
  // spare byte shows the reader that the file is the same size.
  const bool anyKept = std::ssize(kept) == count;
  if (std::ssize(sizes) == count) {
    for (int file = 0; file < count; ++file) {
      if (!anyKept || !kept[file].Whole) scans[file].Source.Bytes.reserve(sizes[file] + 1);
    }
  }
  OrderedWork work(count, workers, [&](int file, const std::atomic<bool>& /*stopped*/) {
    KeptText* text = anyKept ? &kept[file] : nullptr;
    ScanFile(tables.FilePaths[file], keywords, language.Syntax, text, scans[file]);
  });
  for (int file = 0; file < count; ++file) {
    work.Await(file);
    FileScan& scan = scans[file];
    const Path& path = tables.FilePaths[file];
    if (scan.Missing) FileGone(path);
    if (scan.ReadError) {
      throw RunFailure("Could not read from input file " + path.string() + "\r\n" +
                       scan.ReadError.message());
    }
    // Such a file would read as noise, and whatever only it uses would be offered for removal.
    if (scan.Utf16) {
      throw RunFailure(path.string() +
                       "\r\nis saved as Unicode (UTF-16). Save it as ANSI text and run again.");
    }
    EnterHeader(std::move(scan.ModuleHeader), tables);
    notes.Modules.push_back(std::move(scan.Notes));
    notes.Sources.push_back(std::move(scan.Source));
  }

  tables.TranslateTable = BuildKeywordTable(language.Keywords, tables);
  for (int row = 0; row < tables.TranslateTable.RowCount(); ++row) tables.KeyUsage.Add({});
}

}  // namespace quilmar

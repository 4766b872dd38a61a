#include "core/remove_def.h"

#include <array>
#include <optional>
#include <string>

#include "core/source_line.h"
#include "platform/text.h"

namespace quilmar {
namespace {

constexpr std::size_t None = std::string_view::npos;

struct Cut {
  std::size_t Start = 0;
  std::size_t End = 0;
};

/// The line's code with blanks for what stands in parentheses, so that only the names, types and
/// separators of its declarations are left. Empty when the line begins inside parentheses.
std::string Outline(std::string_view line) {
  std::string code = BareCode(line);
  int depth = 0;
  for (char& c : code) {
    if (c == ')' && --depth < 0) return {};
    const bool inside = depth > 0;
    if (c == '(') ++depth;
    if (inside) c = ' ';
  }
  return code;
}

bool IsNameChar(char c) {
  return ValidChar(c) || IsDigit(c) || c == '_' || ToUpper(c) != ToLower(c);
}

/// Where the name's declarator begins, if `lead`, all that stands between the previous separator
/// and the name, is no more than the keywords that introduce a name.
std::optional<std::size_t> DeclaratorStart(std::string_view lead) {
  static constexpr std::array<std::string_view, 6> Keywords = {"Dim",    "Private", "Public",
                                                               "Global", "Static",  "Const"};
  std::string_view rest = TrimLeft(lead);
  for (const std::string_view keyword : Keywords) {
    if (StartsWithNoCase(rest, keyword)) rest = TrimLeft(rest.substr(keyword.size()));
  }
  if (!rest.empty() && !EqualsNoCase(TrimRight(rest), "WithEvents")) return std::nullopt;
  return lead.size() - rest.size();
}

std::optional<Cut> CutFor(const ScannedWord& name, std::string_view outline,
                          std::string_view line) {
  // To the scanner, an accented letter ends a word.
  if (name.End() < outline.size() && IsNameChar(outline[name.End()])) return std::nullopt;

  const std::size_t before = outline.find_last_of(",:", name.Column);
  const std::size_t after = outline.find_first_of(",:", name.End());
  const std::size_t leadStart = before == None ? 0 : before + 1;
  const auto start = DeclaratorStart(outline.substr(leadStart, name.Column - leadStart));
  if (!start) return std::nullopt;

  if (after != None && outline[after] == ',') return Cut{leadStart + *start, after + 1};
  if (before == None || outline[before] != ',') return std::nullopt;
  if (after != None) return Cut{before, after};
  if (TrimRight(line).ends_with(" _")) return std::nullopt;
  return Cut{before, line.size()};
}

}  // namespace

bool RemoveDef(clsAnsiBuffer& buffer, std::string_view name, int line, const WordScanner& words) {
  if (name.empty()) return false;
  const std::string outline = Outline(buffer.Line(line));
  for (auto token = words.GetToken(outline, 0, name); token;
       token = words.GetToken(outline, token->End(), name)) {
    if (const std::optional<Cut> cut = CutFor(*token, outline, buffer.Line(line))) {
      buffer.Replace(buffer.LineOffset(line) + cut->Start, cut->End - cut->Start, "");
      return true;
    }
  }
  return false;
}

}  // namespace quilmar

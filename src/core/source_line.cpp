#include "core/source_line.h"

#include "platform/text.h"

namespace quilmar {

std::string BareCode(std::string_view line) {
  std::string code;
  bool inString = false;
  for (const char c : line) {
    if (c == '\'' && !inString) break;
    if (c == '"') inString = !inString;
    code += inString && c != '"' ? ' ' : c;
  }
  code.resize(TrimRight(code).size());
  return code;
}

}  // namespace quilmar

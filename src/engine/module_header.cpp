/*
 * Picks facts out of the head of a Visual Basic source file by plain string matching. No state is
 * kept between calls, and the names found are views into the caller's text, which has to outlive
 * them.
 */
#include "engine/module_header.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace quilmar {

bool IsFormLike(const Path& path) {
  static constexpr std::array Extensions = {".frm", ".ctl", ".dob", ".pag"};
  return std::ranges::any_of(Extensions, [&](const char* e) { return HasExtension(path, e); });
}

bool HasVersionHeader(std::string_view text) {
  constexpr std::string_view Version = "VERSION ";
  // The size is checked before the digit is read, so a text that ends right after "VERSION " gives
  // false.
  return text.starts_with(Version) && text.size() > Version.size() && IsDigit(text[Version.size()]);
}

std::optional<std::string_view> ModuleNameOn(std::string_view line) {
  const std::size_t attribute = line.find("Attribute VB_Name = ");
  if (attribute == std::string_view::npos) return std::nullopt;
  const std::size_t quote = line.find('"', attribute);
  if (quote == std::string_view::npos) return "";
  line.remove_prefix(quote + 1);
  // Where the closing quote is absent, `find` gives npos and the whole rest of the line is the
  // name.
  return line.substr(0, line.find('"'));
}

bool IsExposed(std::string_view code) {
  for (std::string_view rest = code; !rest.empty();) {
    const std::string_view line = Trim(TakeLine(rest));
    // The first line of another kind ends the search, even a blank one, so a setting further down
    // does not count.
    if (!StartsWithNoCase(line, "Attribute ")) return false;
    const std::string_view setting = TrimLeft(line.substr(10));
    const std::size_t equals = setting.find('=');
    if (equals == std::string_view::npos) continue;
    if (EqualsNoCase(Trim(setting.substr(0, equals)), "VB_Exposed")) {
      return EqualsNoCase(Trim(setting.substr(equals + 1)), "True");
    }
  }
  return false;
}

bool DesignerObject::IsContainer() const {
  return Library == "VB" && (Class == "Form" || Class == "MDIForm" || Class == "PropertyPage" ||
                             Class == "UserControl" || Class == "UserDocument");
}

std::optional<DesignerObject> DesignerObjectOn(std::string_view line) {
  constexpr std::string_view Begin = "Begin ";
  line = Trim(line);
  if (!line.starts_with(Begin)) return std::nullopt;
  line = TrimLeft(line.substr(Begin.size()));
  const std::string_view type = line.substr(0, line.find(' '));
  // "VB.TextBox txtName" gives "VB", "TextBox" and "txtName". Without a dot, npos + 1 wraps to 0,
  // and the whole type becomes both `Library` and `Class`.
  return DesignerObject{.Library = type.substr(0, type.find('.')),
                        .Class = type.substr(type.find('.') + 1),
                        .Name = line.substr(line.rfind(' ') + 1)};
}

}  // namespace quilmar

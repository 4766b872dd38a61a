/// Reads what stands in a source file before its code: the designer block and the module's name.
#pragma once

#include <optional>
#include <string_view>

#include "platform/paths.h"

namespace quilmar {

/// Whether files of this kind begin with a designer block.
bool IsFormLike(const Path& path);

/// Whether `text`, the start of a file, is the header of a class or a designer.
bool HasVersionHeader(std::string_view text);

/// The name that an `Attribute VB_Name = "..."` line gives, which may be empty; nothing for any
/// other line.
std::optional<std::string_view> ModuleNameOn(std::string_view line);

/// Whether the Attribute lines at the start of `code`, which follows the module's name, make the
/// module visible outside its project.
bool IsExposed(std::string_view code);

/// What a "Begin VB.TextBox txtName" line introduces.
struct DesignerObject {
  std::string_view Library;
  std::string_view Class;
  std::string_view Name;

  /// Whether this is the form itself, and not one of its controls.
  bool IsContainer() const;
};

std::optional<DesignerObject> DesignerObjectOn(std::string_view line);

}  // namespace quilmar

/// Indenting Visual Basic source by its block structure.
#pragma once

#include "core/ansi_buffer.h"

namespace quilmar {

inline constexpr int MinIndentSpacing = 1;
inline constexpr int MaxIndentSpacing = 5;

/// Indents every line by `spacing` blanks a level, and changes nothing but the blanks at its ends.
/// The designer block of a form, property page or user control is left as it is.
void Reindent(clsAnsiBuffer& buffer, int spacing);

}  // namespace quilmar

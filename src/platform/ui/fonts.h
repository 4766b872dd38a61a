/// The fonts that the windows were designed with, and what stands in for them.
#pragma once

#include <QFont>

#include "platform/font.h"

namespace quilmar {

/// A family that is not installed gives way to one of like widths, but keeps its name.
QFont ToQFont(const FontSpec& spec);
FontSpec ToFontSpec(const QFont& font);

/// MS Sans Serif at 8.25 points, the font of every control that names no other.
QFont DefaultFont(QFont::Weight weight = QFont::Normal);

/// A font that a window's design names.
QFont DesignFont(const char* name, double points, QFont::Weight weight = QFont::Normal);

}  // namespace quilmar

/// The fonts that the windows were designed with, and the user's choice of others.
#pragma once

#include <optional>

#include <QFont>

#include "platform/font.h"

class QWidget;

namespace quilmar {

/// A family that is not installed gives way to one of like widths, but keeps its name.
QFont ToQFont(const FontSpec& spec);
FontSpec ToFontSpec(const QFont& font);

/// MS Sans Serif at 8.25 points, the font of every control that names no other.
QFont DefaultFont();

/// A font that a window's design names.
QFont DesignFont(const char* name, double points, QFont::Weight weight = QFont::Normal);

/// Lets the user choose a font, starting from `initial`; nothing when the dialog is cancelled.
std::optional<FontSpec> ShowFontDialog(const FontSpec& initial, QWidget* owner = nullptr);

}  // namespace quilmar

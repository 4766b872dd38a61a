/// The dialog in which the user chooses a font.
#pragma once

#include <optional>

#include <QColor>

#include "platform/font.h"

class QWidget;

namespace quilmar {

struct FontRequest {
  FontSpec Font;
  /// With a colour, the dialog offers others beside it.
  std::optional<QColor> Color;
  /// Whether underline and strike-out are offered; with a colour they always are.
  bool Effects = true;
  /// Leaves out the fonts that exist only as bitmaps for the screen.
  bool PrinterFontsOnly = false;
  /// In points. A size beyond them cannot be confirmed.
  std::optional<double> MinSize;
  std::optional<double> MaxSize;
};

struct FontChoice {
  FontSpec Font;
  /// Set when the request had one.
  std::optional<QColor> Color;
};

/// Nothing when the dialog is cancelled.
std::optional<FontChoice> ShowFontDialog(const FontRequest& request, QWidget* owner = nullptr);

}  // namespace quilmar

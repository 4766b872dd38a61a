/// The colours, lines and relief that the windows draw with.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPainter;
class QWidget;

namespace quilmar {

enum class Relief { Flat, Embossed, Engraved };

/// Gives `label` its relief with two sibling labels, a pixel to either side behind it, and shows
/// all three. An empty `caption` keeps the label's own.
void Label3D(QLabel& label, QLabel& highlight, QLabel& face, const QString& caption, Relief relief);

/// A line in the painter's pen that stops short of its end point.
void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2);

enum class SystemColor {
  Window = 5,
  WindowText = 8,
  AppWorkspace = 12,
  Highlight = 13,
  HighlightText = 14,
  ButtonFace = 15,
  ButtonShadow = 16,
  GrayText = 17,
  ButtonText = 18,
  ButtonHighlight = 20,
  DarkShadow = 21,
  ButtonLight = 22,
};

QColor SysColor(SystemColor color);

/// Colours the widget's text and leaves the rest of its palette alone.
void SetTextColor(QWidget& widget, const QColor& color);

}  // namespace quilmar

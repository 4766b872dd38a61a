/// Placing windows, and the small drawing jobs that several of them share.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPainter;
class QWidget;

namespace quilmar {

/// Centres the window, frame included, in the part of its screen that the task bar leaves free.
void CenterInWorkArea(QWidget& window);

/// Makes the window, frame included, cover that part of the screen.
void FillWorkArea(QWidget& window);

enum class Stacking {
  /// Above all other windows, from now on.
  TopMost,
  /// No longer that.
  Normal,
  /// Above the normal windows, this once.
  Top,
};

/// Restacks the window and shows it, without activating, moving or resizing it.
void SetTopMost(QWidget& window, Stacking stacking);

enum class Relief { Flat, Embossed, Engraved };

/// Gives `label` its relief with two sibling labels, a pixel to either side behind it, and shows
/// all three. An empty `caption` keeps the label's own.
void Label3D(QLabel& label, QLabel& highlight, QLabel& face, const QString& caption, Relief relief);

/// The first column to the right of the widget, and the first row below it, in its parent.
int RightEdge(const QWidget& widget);
int BottomEdge(const QWidget& widget);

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

/// Placing and stacking windows.
#pragma once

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

/// The first column to the right of the widget, and the first row below it, in its parent.
int RightEdge(const QWidget& widget);
int BottomEdge(const QWidget& widget);

}  // namespace quilmar

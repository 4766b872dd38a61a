/// An off-screen surface that a view draws its rows on and then shows in one copy.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QWidget;

namespace quilmar {

/// As large as its canvas plus the horizontal scroll offset. Without a canvas it draws nothing.
class clsMemoryDC {
 public:
  /// The canvas must outlive its use here.
  void Canvas(QWidget& canvas);
  bool Created() const { return canvas_ != nullptr; }
  void DestroyDC();

  /// Makes the surface anew, white, for the canvas's size, font and colour and the offset.
  void RefreshDC();
  /// The same, handing out the new surface.
  QPixmap& MemoryDC();

  void RefreshFont();
  void SetFont(const QFont& font) { font_ = font; }
  void TextColor(const QColor& color) { textColor_ = color; }
  /// Text has a transparent background, so this shows only in the gaps of a broken line.
  void BackColor(const QColor& color) { backColor_ = color; }

  /// The horizontal scroll offset; it takes effect at the next rebuild or copy.
  int XPos() const { return xPos_; }
  void SetXPos(int pixels) { xPos_ = pixels; }

  /// What `HiLite` and `Underline` add to every x.
  int lmargin() const { return lmargin_; }
  void SetLmargin(int pixels) { lmargin_ = pixels; }

  void ClearDC();
  /// Replaces all that the surface shows with these lines.
  void DrawText(const QString& text);
  /// Clears the rectangle and draws one line in it, centred vertically and not clipped.
  void DrawItem(const QString& text, int left, int right, int top, int bottom);
  /// Inverts the rectangle.
  void HiLite(int left, int top, int right, int bottom);
  /// Draws the caret.
  void Underline(int left, int top, int bottom);
  void LineDC(int x1, int y1, int x2, int y2);

  /// Moves the rows up by `pixels`, or down when negative, and clears the last full row.
  void VscrollDC(int pixels);
  /// Moves them without clearing a row.
  void VscrollDCX(int pixels);

  /// Copies the visible band to the canvas, which Qt allows only during its paint event.
  void Blt() const;
  /// Asks the canvas for such an event.
  void Refresh() const;

 private:
  template <typename Drawing>
  void Paint(Drawing drawing);
  QSize WantedSize() const;
  void MoveBand(int fromY, int toY, int height);

  QWidget* canvas_ = nullptr;
  QPixmap surface_;
  QFont font_;
  QColor textColor_;
  QColor backColor_;
  int xPos_ = 0;
  int lmargin_ = 0;
};

}  // namespace quilmar

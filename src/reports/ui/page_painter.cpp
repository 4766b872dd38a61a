#include "reports/ui/page_painter.h"

#include <QPainter>

#include "platform/ui/page_text.h"

namespace quilmar {

void PaintPage(QPainter& painter, std::span<const ZOLine> lines) {
  painter.setPen(Qt::black);
  PageText text(painter);
  std::string face;
  int nextY = 0;
  for (const ZOLine& line : lines) {
    if (line.Y < 0) continue;
    if (!line.Font.Name.empty()) face = line.Font.Name;
    FontSpec font = line.Font;
    font.Name = face;
    // A line without a place of its own follows the one before.
    const int y = line.Y != 0 ? line.Y : nextY;
    nextY = y + text.Draw(line.X, y, font, line.Text);
  }
}

}  // namespace quilmar

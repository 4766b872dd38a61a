#include "platform/ui/application.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include "platform/ui/fonts.h"

namespace quilmar {

// The windows are laid out to the pixel and mix fixed colours with the system's, so neither the
// desktop's theme nor its font resolution may show through. Scaling for dense screens still
// applies.
void ApplyProductStyle() {
  QApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication::setPalette(QApplication::setStyle("Fusion")->standardPalette());
  QApplication::setFont(DefaultFont());
}

}  // namespace quilmar

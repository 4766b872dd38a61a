#include "platform/ui/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QStyle>

#include "platform/ui/fonts.h"

namespace quilmar {
namespace {

/// Alt and a letter that no control of the window claims reaches the control with the focus as a
/// key press, and a box would take the letter as typed. The user meant an access key, so nothing
/// happens. Open menus keep the key: they go to their item without Alt as well as with it.
class UnclaimedAccessKeys : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Ctrl with Alt is how some keyboards reach their third letter on a key.
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier)) {
      return false;
    }
    if (key.text().isEmpty() || !key.text().front().isPrint()) return false;
    return qobject_cast<QMenu*>(watched) == nullptr && qobject_cast<QMenuBar*>(watched) == nullptr;
  }
};

}  // namespace

// The windows are laid out to the pixel and mix fixed colours with the system's, so neither the
// desktop's theme nor its font resolution may show through. Scaling for dense screens still
// applies.
void ApplyProductStyle() {
  QApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication::setPalette(QApplication::setStyle("Fusion")->standardPalette());
  QApplication::setFont(DefaultFont());
  static UnclaimedAccessKeys unclaimed;
  qApp->installEventFilter(&unclaimed);
}

}  // namespace quilmar

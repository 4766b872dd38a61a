/*
 * Keeps a ratio and a tag for each control added, and works out all places anew from them whenever
 * the panel's size changes. The ratio is measured once, against the design size, while the tag may
 * be exchanged later.
 */
#include "browser/ui/stretch_picture.h"

#include <algorithm>

#include <QLabel>
#include <QScrollBar>

namespace quilmar {
namespace {

ControlKind KindOf(const QWidget& control) {
  // inherits also accepts derived classes, so a specialised combo box is still laid out as a combo
  // box.
  if (control.inherits("QLineEdit")) return ControlKind::TextBox;
  if (control.inherits("QPlainTextEdit")) return ControlKind::MultiLineTextBox;
  if (control.inherits("QPushButton")) return ControlKind::CommandButton;
  if (control.inherits("QComboBox")) return ControlKind::ComboBox;
  if (control.inherits("QListView")) return ControlKind::ListBox;
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->pixmap().isNull() ? ControlKind::Label : ControlKind::Image;
  }
  if (const auto* bar = qobject_cast<const QScrollBar*>(&control)) {
    return bar->orientation() == Qt::Horizontal ? ControlKind::HScrollBar : ControlKind::VScrollBar;
  }
  return ControlKind::Other;
}

}  // namespace

CStretchPicture::CStretchPicture(const char* name, Extent design, QWidget* parent)
    : QWidget(parent), design_(design) {
  setObjectName(name);
  resize(design.Width, design.Height);
}

void CStretchPicture::SetTag(const QWidget* control, const char* tag) {
  // The control must have been added to this panel, since the search result is used unchecked.
  // Nothing moves until the next Resize.
  std::ranges::find(members_, control, &Member::Control)->Tag = tag;
}

void CStretchPicture::Resize() {
  if (Disabled) return;
  for (const Member& member : members_) {
    QWidget& control = *member.Control;
    const Box current{control.x(), control.y(), control.width(), control.height()};
    control.setGeometry(
        ToQRect(Stretch(KindOf(control), member.Tag, member.Ratio, current, {width(), height()})));
  }
}

void CStretchPicture::resizeEvent(QResizeEvent* /*event*/) { Resize(); }

void CStretchPicture::Adopt(QWidget& control, const char* name, Box place, const char* tag) {
  control.setParent(this);
  control.setObjectName(name);
  control.setGeometry(ToQRect(place));
  // Measured from the design place, not from the panel's present size.
  members_.push_back({&control, MeasureControl(place, design_), tag});
}

}  // namespace quilmar

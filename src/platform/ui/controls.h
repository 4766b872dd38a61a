/// Putting controls at their designed places.
#pragma once

#include <utility>

#include <QPushButton>

namespace quilmar {

/// A new child of `parent`, made from `arguments`, under its designer name.
template <typename Control, typename... Arguments>
Control* Place(QWidget& parent, const QString& name, const QRect& place, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., &parent);
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

/// A button that calls `handler` on `owner`, and that Enter presses while it has the focus.
template <typename Owner, typename Handler>
QPushButton* PlaceButton(Owner& owner, const QString& name, const QRect& place,
                         const QString& caption, Handler handler) {
  auto* button = Place<QPushButton>(owner, name, place, caption);
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, &owner, handler);
  return button;
}

}  // namespace quilmar

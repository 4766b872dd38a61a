/// The area that holds the three panels and the two bars between them.
#pragma once

#include <QWidget>

#include "browser/panel_layout.h"
#include "core/settings.h"

namespace quilmar {

/// Takes the split from the settings file at every layout, and stores it when a bar has been
/// dragged: a layout that had to give way to a small window leaves the stored split as it was.
class LayoutArea : public QWidget {
 public:
  LayoutArea(Settings& ini, const PanelState& state, QWidget* parent);

  /// The panels must be children of the area.
  void SetPanels(QWidget& selection, QWidget& reference, QWidget& source);

  /// Lays the panels out anew, after their state has changed.
  void Arrange();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Bar;

  void Apply();
  void StoreShare(Direction bar);

  Settings& ini_;
  const PanelState& state_;
  PanelLayout layout_;
  QWidget* selectionPanel_ = nullptr;
  QWidget* referencePanel_ = nullptr;
  QWidget* sourcePanel_ = nullptr;
  Bar* verticalBar_;
  Bar* horizontalBar_;
};

}  // namespace quilmar

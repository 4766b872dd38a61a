/// A container that draws a row of bevelled tabs and tells which one is active.
#pragma once

#include <optional>
#include <vector>

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace quilmar {

struct TabStyle {
  enum class Direction { Across, Side };

  /// Highlights and shadows raise the frame and the active tab.
  bool ThreeD = false;
  /// Those lines are doubled.
  bool Fat = false;
  /// The tabs hang from the bottom edge.
  bool Invert = false;
  /// Nothing is drawn and clicks change nothing: the strip only keeps the active tab.
  bool HideTabs = false;
  int BevelWidth = 0;
  int TabHeight = 18;
  /// Side tabs make room for themselves but are not drawn.
  Direction Runs = Direction::Across;
};

/// It knows nothing of pages: its owner shows and hides them in answer to `TabSelect`.
class clsTabLite : public QWidget {
  Q_OBJECT

 public:
  explicit clsTabLite(const TabStyle& style, QWidget* parent = nullptr);

  /// The number of equal slots that the width is divided into. Those without a caption stay empty.
  int Tabs() const { return tabs_; }
  void SetTabs(int tabs);
  void AddItem(const QString& caption);

  int ActiveTab() const { return activeTab_.value_or(0); }
  void SetActiveTab(int tab);

  /// Records where the children stand.
  void Init();
  void Shift(int x, int y);
  /// Puts the children at their recorded places, moved half a tab's height away from the tabs.
  void UnShift();
  /// Makes room for the tabs and announces the first active one.
  void Show();

  /// Activates the slot under a click; nothing when the click misses the tabs.
  std::optional<int> TabDialog(QPoint click);

 signals:
  void TabSelect();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Child {
    QPointer<QWidget> Control;
    QPoint Place;
  };

  bool HasVisibleTabs() const;
  int SlotWidth() const;
  void DrawCaptions(QPainter& painter) const;

  TabStyle style_;
  QStringList captions_;
  int tabs_ = 0;
  std::optional<int> activeTab_;
  std::vector<Child> children_;
};

}  // namespace quilmar

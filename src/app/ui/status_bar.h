/// The strip at the bottom of the main window: a line of text, or a run's progress bar.
#pragma once

#include <QWidget>

class QLabel;

namespace quilmar {

class StatusBar : public QWidget {
 public:
  explicit StatusBar(QWidget* parent = nullptr);

  /// Takes the bar away.
  void ShowText(const QString& text);
  /// Takes the text away.
  void ShowProgress(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* lblInfo_;
  int percent_ = 0;
};

/// Clears the picture and writes `text` into it as typed, with its tabs expanded.
void PaintText(QPixmap& picture, const QString& text);

}  // namespace quilmar

/// The strip above the panels: the report button and the caption of the list.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace quilmar {

class BrowserToolbar : public QWidget {
  Q_OBJECT

 public:
  explicit BrowserToolbar(QWidget* parent);

  QString Caption() const;
  void SetCaption(const QString& caption);
  void ShowReportButton(bool shown);

 signals:
  void ReportClicked();
  /// From a button that stays hidden.
  void ViewToggled();

 private:
  QToolButton* cmdEditFile_;
  QLabel* lblCap_;
};

}  // namespace quilmar

/// What the main window shows while a run works: two banners, CANCEL and a line of progress.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quilmar {

class BannerLine;

class RunScreen : public QWidget {
  Q_OBJECT

 public:
  explicit RunScreen(QWidget* parent = nullptr);

  /// The lower line. CANCEL is there exactly while it is not empty.
  void Banner(const QString& text);
  /// The upper line.
  void Banner2(const QString& text);
  void ShowProgress(const QString& caption);

  /// Shows CANCEL and gives it the focus.
  void OfferCancel();
  void WithdrawCancel();

 signals:
  void CancelRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeRunScreen();

  BannerLine* banner2_;
  BannerLine* banner_;
  QPushButton* cancelButton_;
  QLabel* progressCaption_;
};

}  // namespace quilmar

/// Finds out how long a press of a Cancel button can go unnoticed.
#pragma once

#include <optional>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace quilmar {

/// A long loop sees a press only in the pauses in which it lets events run. The watch notes each
/// pause while the button is shown, so that one pass gives the wait for the unluckiest press.
class CancelWatch : public QObject {
 public:
  /// Presses the button in the pause `pressAt`, counted from 0.
  explicit CancelWatch(const char* button, std::optional<int> pressAt = {});

  int Pauses() const { return pauses_; }
  double LongestWait() const { return longestWait_; }

  /// Throws if the work ended before the press.
  double SecondsSincePress() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnPause();
  void EndWait();

  QString name_;
  std::optional<int> pressAt_;
  /// Set while it is shown.
  QPointer<QAbstractButton> button_;
  QTimer atEachPause_;
  QElapsedTimer sincePause_;
  QElapsedTimer sincePress_;
  int pauses_ = 0;
  double longestWait_ = 0;
};

}  // namespace quilmar

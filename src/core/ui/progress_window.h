/// The small window that long loops show: a caption, a bar and Cancel.
#pragma once

#include <string>

#include <QDialog>
#include <QElapsedTimer>
#include <QPoint>

#include "core/progress.h"

class QLabel;

namespace quilmar {

class cProgressbar;

/// Appears with the first `Begin` and goes with the object. It is modal, so no click, key or close
/// box can start anything else while the loop lets events run.
class frmPercent : public QDialog, public Progress {
 public:
  enum class Bars { One, Two };

  explicit frmPercent(QWidget* owner = nullptr);
  ~frmPercent() override;

  void Begin(const std::string& text) override;
  /// 0 leaves the bar as it is.
  void Percent(int percent) override;
  bool Cancelled() override;

  void Mode(Bars bars);
  void Text(const std::string& text);
  void Text2(const std::string& text);
  void Percent2(int percent);

  /// The window's place in twips. It is centred in each direction that is left at 0.
  void X(int twips);
  void Y(int twips);

  bool Loaded() const { return isVisible(); }

  /// Cancel, Escape and the close box.
  void reject() override { cancelled_ = true; }

 private:
  void TakePlace();

  QLabel* firstCaption_;
  cProgressbar* firstBar_;
  QLabel* secondCaption_;
  cProgressbar* secondBar_;
  QPoint wantedPlace_;
  QElapsedTimer sinceEvents_;
  bool cancelled_ = false;
};

}  // namespace quilmar

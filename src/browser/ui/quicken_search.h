/// Type-ahead in a combo box: each typed character completes the text to an entry.
#pragma once

#include <QObject>

namespace quilmar {

class ChoiceCombo;

/// Enter activates the entry that the text was completed to, and the first one on an empty text.
class CQuickenSearch : public QObject {
  Q_OBJECT

 public:
  /// Lives as long as `combo`.
  explicit CQuickenSearch(ChoiceCombo& combo);

  bool Enabled = true;
  /// When not 0, only so many characters are compared.
  int CompareLimit = 0;

 signals:
  /// Enter was pressed on the entry that was current already.
  void Confirmed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectUntouchedText();
  void Change(const QString& typed);
  void Enter();
  /// The entry that the text names or is being completed to; -1 when there is none.
  int TypedEntry() const;

  ChoiceCombo& combo_;
  /// The entry of the last completion.
  int listIndex_ = -1;
  bool completeAllowed_ = false;
};

}  // namespace quilmar

/// The wizard's last page: the compile switches that the run is to go by.
#pragma once

#include <QWidget>

#include "core/symbol_table.h"
#include "platform/prompts.h"

class QLineEdit;
class QListWidget;

namespace quilmar {

class SwitchesPage : public QWidget {
 public:
  explicit SwitchesPage(Prompts& prompts, QWidget* parent = nullptr);

  /// Starts over with these symbols.
  void ShowSymbols(CSymbolTable symbols);

  /// The symbols with the user's additions and ticks. One that was only taken off the list is
  /// still among them.
  CSymbolTable ChosenSymbols() const;

 private:
  void FillList();
  void OnInvert();
  void OnRemove();
  void OnAdd();

  Prompts& prompts_;
  CSymbolTable symbols_;
  QListWidget* switchList_;
  QLineEdit* txtXtra_ = nullptr;
};

}  // namespace quilmar

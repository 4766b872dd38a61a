/*
 * Shows compile switches as rows with ticks and hands back the symbols that result. symbols_ holds
 * the symbols and the rows hold the ticks; the two meet in ChosenSymbols, which applies the rows
 * to a copy. Add changes symbols_ and refills the list from it, while Invert and Remove touch the
 * rows alone.
 */
#include "app/ui/switches_page.h"

#include <QLineEdit>
#include <QListWidget>

#include "app/switch_list.h"
#include "app/ui/list_rows.h"
#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"

namespace quilmar {

SwitchesPage::SwitchesPage(Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      switchList_(Place<QListWidget>(*this, "List3", RectFromTwips(120, 0, 6015, 1860))) {
  PlaceButton(*this, "Command1", RectFromTwips(120, 1920, 1890, 280), "&Invert switches",
              &SwitchesPage::OnInvert)
      ->setToolTip("Reverse all conditions");
  PlaceButton(*this, "Command2", RectFromTwips(2040, 1920, 930, 280), "&Remove",
              &SwitchesPage::OnRemove)
      ->setToolTip("Remove selected item");

  txtXtra_ = Place<QLineEdit>(*this, "txtXtra", RectFromTwips(3000, 1905, 2370, 315));
  txtXtra_->setToolTip(
      "Enter assignments seperated by semicolon (case-insensitive) e.g. Debug=True:Win64=True");
  // Enter in the box and the Add button share one handler.
  connect(txtXtra_, &QLineEdit::returnPressed, this, &SwitchesPage::OnAdd);
  PlaceButton(*this, "Command3", RectFromTwips(5400, 1920, 735, 280), "&Add", &SwitchesPage::OnAdd)
      ->setToolTip("Add Textbox values to the list");
}

void SwitchesPage::ShowSymbols(CSymbolTable symbols) {
  symbols_ = std::move(symbols);
  FillList();
}

CSymbolTable SwitchesPage::ChosenSymbols() const {
  std::vector<Switch> switches;
  for (int row = 0; row < switchList_->count(); ++row) {
    const QListWidgetItem& item = *switchList_->item(row);
    switches.push_back({ToAnsi(item.text()), IsTicked(item)});
  }
  // Working on a copy leaves symbols_ as it was, so that asking twice does not apply the ticks
  // twice.
  CSymbolTable symbols = symbols_;
  ApplyTicks(symbols, switches, prompts_);
  return symbols;
}

void SwitchesPage::FillList() {
  switchList_->clear();
  for (const Switch& shown : ListSwitches(symbols_)) {
    // Giving the list to the item's constructor appends the row and makes the list its owner, so
    // that clear() deletes it.
    SetTicked(*new QListWidgetItem(FromAnsi(shown.Name), switchList_), shown.Ticked);
  }
}

void SwitchesPage::OnInvert() {
  for (int row = 0; row < switchList_->count(); ++row) {
    QListWidgetItem& item = *switchList_->item(row);
    SetTicked(item, !IsTicked(item));
  }
}

void SwitchesPage::OnRemove() { RemoveSelectedRows(*switchList_); }

void SwitchesPage::OnAdd() {
  const std::string assignments = ToAnsi(txtXtra_->text());
  // Text that IsExample recognises leaves both the symbols and the rows untouched.
  if (IsExample(assignments)) return;
  AddSwitches(symbols_, assignments, prompts_);
  FillList();
}

}  // namespace quilmar

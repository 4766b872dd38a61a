/*
 * Lets the user edit a list of names, with the list widget itself as the only store. ShowObjects
 * fills it, Add and Remove change its rows, and Objects reads the names back, turning the widget's
 * text into ANSI strings. One text box serves both the search and Add, and a click on a row copies
 * that row's text into it.
 */
#include "app/ui/objects_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/ui/list_rows.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"

namespace quilmar {

ObjectsPage::ObjectsPage(Prompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
  Place<QLabel>(*this, {}, RectFromTwips(0, 0, 7185, 240), "Objects")
      ->setFont(DefaultFont(QFont::Bold));

  objectList_ = Place<QListWidget>(*this, "List3", RectFromTwips(0, 270, 7185, 3000));
  objectList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ShowInThreeColumns(*objectList_);

  Place<QLabel>(*this, {}, RectFromTwips(0, 3330, 7185, 240),
                "(Type String to locate and Press Enter)");
  nameBox_ = Place<QLineEdit>(*this, "Text7", RectFromTwips(0, 3570, 4185, 345));
  connect(objectList_, &QListWidget::itemClicked, this,
          [this](const QListWidgetItem* row) { nameBox_->setText(row->text()); });

  PlaceButton(*this, "Command6", RectFromTwips(4290, 3570, 1395, 345), "Add", &ObjectsPage::OnAdd);
  PlaceButton(*this, "Command5", RectFromTwips(5790, 3570, 1395, 345), "Remove",
              &ObjectsPage::OnRemove);
}

// Not as a focus proxy, which would take that control out of its place in the order of Tab.
void ObjectsPage::focusInEvent(QFocusEvent* /*event*/) { nameBox_->setFocus(); }

void ObjectsPage::ShowObjects(const std::vector<std::string>& names) {
  objectList_->clear();
  for (const std::string& name : names) objectList_->addItem(FromAnsi(name));
}

std::vector<std::string> ObjectsPage::Objects() const {
  std::vector<std::string> names;
  names.reserve(objectList_->count());
  for (int row = 0; row < objectList_->count(); ++row) {
    names.push_back(ToAnsi(objectList_->item(row)->text()));
  }
  return names;
}

// The text box passes Enter on, and it must not get as far as the dialog's default button.
void ObjectsPage::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // With the focus on another child, Enter goes to the base class, as other keys do.
  if (enter && focusWidget() == nameBox_) {
    Locate();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void ObjectsPage::Locate() {
  // Case does not count, as MatchCaseSensitive is not given: "for" finds a row "FORM".
  const QList<QListWidgetItem*> rows =
      objectList_->findItems(nameBox_->text(), Qt::MatchStartsWith);
  if (rows.isEmpty()) {
    prompts_.Message("not found");
    return;
  }
  rows.front()->setSelected(true);
  objectList_->scrollToItem(rows.front(), QAbstractItemView::PositionAtTop);
}

void ObjectsPage::OnAdd() {
  const QString name = FromAnsi(ToUpper(Trim(ToAnsi(nameBox_->text()))));
  // MatchFixedString compares whole texts without regard to case, so a row "Form" from
  // ShowObjects, which leaves case alone, keeps "FORM" from being added.
  if (!objectList_->findItems(name, Qt::MatchFixedString).isEmpty()) {
    prompts_.Message("Its in there");
    return;
  }
  auto* row = new QListWidgetItem(name);
  // The row is made without a list, so that the insertion can choose its place. Scrolling to it
  // needs it in the list first.
  InsertSortedRow(*objectList_, row);
  objectList_->scrollToItem(row);
}

void ObjectsPage::OnRemove() { RemoveSelectedRows(*objectList_); }

}  // namespace quilmar

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include "platform/ui/printer_setup.h"
#include "support/next_dialog.h"

namespace quilmar {
namespace {

TEST(AccessKeys, ReachTheirControlAndAnUnclaimedOneTypesNothing) {
  QWidget window;
  auto* rows = new QVBoxLayout(&window);
  auto* find = new QLineEdit;
  auto* name = new QLineEdit;
  auto* caption = new QLabel("&Name:");
  caption->setBuddy(name);
  for (QWidget* control : std::initializer_list<QWidget*>{find, caption, name}) {
    rows->addWidget(control);
  }
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  find->setFocus();

  QTest::keyClick(find, Qt::Key_D, Qt::AltModifier);
  QTest::keyClick(find, Qt::Key_D);
  EXPECT_EQ(find->text(), "d");
  QTest::keyClick(find, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), name);
  EXPECT_EQ(name->text(), "");
}

TEST(AccessKeys, LeadThroughPrintSetupToEachChoice) {
  OnNextDialog<QDialog>([](QDialog& dialog) {
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
      EXPECT_FALSE(button->text().contains('&')) << button->text().toStdString();
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QList<QComboBox*> choices = dialog.findChildren<QComboBox*>();
    std::vector<QWidget*> reached;
    for (const Qt::Key key : {Qt::Key_O, Qt::Key_S, Qt::Key_P}) {
      QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
      reached.push_back(QApplication::focusWidget());
    }
    EXPECT_THAT(reached, testing::ElementsAre(choices[2], choices[1], choices[0]));
    EXPECT_TRUE(dialog.isVisible());
  });
  EXPECT_EQ(ShowPrinterSetup(Printer::Default(), nullptr), std::nullopt);
}

}  // namespace
}  // namespace quilmar

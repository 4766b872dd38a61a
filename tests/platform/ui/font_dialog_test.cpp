#include "platform/ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>

#include <gmock/gmock.h>

#include "support/next_dialog.h"

namespace quilmar {
namespace {

TEST(FontDialog, StartsFromTheFontAndColourInUse) {
  const FontRequest request{
      .Font = {.Name = "Liberation Mono", .Size = 10, .Italic = true, .Underline = true},
      .Color = QColor(1, 2, 3)};
  OnNextDialog<QFontDialog>([](QFontDialog& dialog) { dialog.accept(); });
  const FontChoice choice = ShowFontDialog(request).value_or(FontChoice());
  EXPECT_EQ(choice.Font, request.Font);
  EXPECT_EQ(choice.Color, request.Color);

  OnNextDialog<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(ShowFontDialog(request));
}

TEST(FontDialog, AColourBringsTheEffectsWithIt) {
  OnNextDialog<QFontDialog>(
      [](QFontDialog& dialog) { EXPECT_FALSE(dialog.findChild<QCheckBox*>()->isVisible()); });
  ShowFontDialog({.Effects = false});

  OnNextDialog<QFontDialog>([](QFontDialog& dialog) {
    const auto* underline = dialog.findChild<QCheckBox*>();
    EXPECT_TRUE(underline->isVisible());
    underline->parentWidget()->findChild<QComboBox*>()->setCurrentText("Red");
    dialog.accept();
  });
  const auto choice = ShowFontDialog({.Color = Qt::black, .Effects = false});
  EXPECT_EQ(choice.value_or(FontChoice()).Color, QColor(Qt::red));
}

TEST(FontDialog, ASizeBeyondTheLimitsCannotBeConfirmed) {
  OnNextDialog<QFontDialog>([](QFontDialog& dialog) {
    const QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    for (const int size : {8, 9, 12, 14}) {
      dialog.setCurrentFont(QFont("Liberation Mono", size));
      EXPECT_EQ(ok->isEnabled(), size == 9 || size == 12) << size;
    }
  });
  ShowFontDialog({.MinSize = 9, .MaxSize = 12});
}

}  // namespace
}  // namespace quilmar

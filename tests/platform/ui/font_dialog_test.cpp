#include "platform/ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include "support/next_dialog.h"

namespace quilmar {
namespace {

/// Clicks `entry` in the list that the label `caption` stands above.
void Pick(QFontDialog& dialog, const QString& caption, const QString& entry) {
  QListView* list = nullptr;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == caption) list = qobject_cast<QListView*>(label->buddy());
  }
  ASSERT_NE(list, nullptr) << caption.toStdString();
  const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                     entry, 1, Qt::MatchFixedString);
  ASSERT_EQ(found.size(), 1) << entry.toStdString();
  list->scrollTo(found.front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.front()).center());
}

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

TEST(FontDialog, AnotherFamilyKeepsTheWeightAndSlantThatTheUserChose) {
  struct Step {
    const char* List;
    const char* Entry;
    bool Bold;
    bool Italic;
  };
  // DejaVu names its plain style neither "Regular" nor "Normal", and its slanted ones "Oblique".
  const std::vector<Step> steps = {{"&Font", "DejaVu Sans Mono", false, false},
                                   {"Font st&yle", "Bold Oblique", true, true},
                                   {"&Font", "Liberation Serif", true, true},
                                   {"Font st&yle", "Regular", false, false},
                                   {"&Font", "DejaVu Sans Mono", false, false}};
  OnNextDialog<QFontDialog>([&steps](QFontDialog& dialog) {
    for (const Step& step : steps) {
      Pick(dialog, step.List, step.Entry);
      EXPECT_EQ(dialog.currentFont().bold(), step.Bold) << step.Entry;
      EXPECT_EQ(dialog.currentFont().italic(), step.Italic) << step.Entry;
    }
    dialog.accept();
  });
  const FontChoice choice =
      ShowFontDialog({.Font = {.Name = "Liberation Mono", .Size = 10}}).value_or(FontChoice());
  const FontSpec picked{.Name = "DejaVu Sans Mono", .Size = 10};
  EXPECT_EQ(choice.Font, picked);

  OnNextDialog<QFontDialog>([](QFontDialog& dialog) { dialog.accept(); });
  EXPECT_EQ(ShowFontDialog({.Font = picked}).value_or(FontChoice()).Font, picked);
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

#include "platform/ui/font_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLayout>
#include <QPushButton>

#include "platform/ui/fonts.h"

namespace quilmar {
namespace {

/// The dialog lists installed families only, and would start from an arbitrary one otherwise.
QFont WithInstalledFamily(QFont font) {
  const QStringList families = font.families();
  const auto installed = std::ranges::find_if(families, &QFontDatabase::hasFamily);
  if (installed != families.end()) font.setFamilies({*installed});
  return font;
}

/// The frame around the boxes for underline and strike-out.
QWidget& EffectsFrame(const QFontDialog& dialog) {
  return *dialog.findChild<QCheckBox*>()->parentWidget();
}

QComboBox& AddColorCombo(QWidget& frame, const QColor& initial) {
  auto* combo = new QComboBox(&frame);
  const auto offer = [combo](const QString& name, const QColor& color) {
    QPixmap swatch(combo->iconSize());
    swatch.fill(color);
    combo->addItem(swatch, name, color);
  };
  for (const char* name : {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray",
                           "Silver", "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"}) {
    offer(name, QColor(name));
  }
  if (combo->findData(initial) < 0) offer("Custom", initial);
  combo->setCurrentIndex(combo->findData(initial));
  frame.layout()->addWidget(combo);
  return *combo;
}

void LimitSize(QFontDialog& dialog, const FontRequest& request) {
  QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  const auto check = [ok, &request](const QFont& font) {
    const double size = font.pointSizeF();
    ok->setEnabled(size >= request.MinSize.value_or(size) &&
                   size <= request.MaxSize.value_or(size));
  };
  QObject::connect(&dialog, &QFontDialog::currentFontChanged, ok, check);
  check(dialog.currentFont());
}

}  // namespace

std::optional<FontChoice> ShowFontDialog(const FontRequest& request, QWidget* owner) {
  QFontDialog dialog(owner != nullptr ? owner : QApplication::activeWindow());
  // The desktop's own dialog could be given neither a colour nor limits.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setOption(QFontDialog::ScalableFonts, request.PrinterFontsOnly);
  dialog.setCurrentFont(WithInstalledFamily(ToQFont(request.Font)));
  EffectsFrame(dialog).setHidden(!request.Effects && !request.Color);
  const QComboBox* colors =
      request.Color ? &AddColorCombo(EffectsFrame(dialog), *request.Color) : nullptr;
  LimitSize(dialog, request);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  FontChoice choice{.Font = ToFontSpec(dialog.selectedFont())};
  if (colors != nullptr) choice.Color = colors->currentData().value<QColor>();
  return choice;
}

}  // namespace quilmar

#include "platform/ui/font_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QTimer>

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

/// The list under the caption, if this version of the dialog has one.
QListView* ListUnder(const QFontDialog& dialog, const QString& caption) {
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == caption) return qobject_cast<QListView*>(label->buddy());
  }
  return nullptr;
}

/// The dialog keeps a style across families only where both give it the same name, and else takes
/// whichever the new family lists first, which is often a slanted one. So the weight and slant that
/// the user last chose are kept here, and put back when the user picks another family. A font that
/// is set as a whole keeps its own style.
class StyleKeeper : public QObject {
 public:
  StyleKeeper(QFontDialog& dialog, const QFont& wanted)
      : families_(ListUnder(dialog, "&Font")),
        styles_(ListUnder(dialog, "Font st&yle")),
        weight_(wanted.weight()),
        italic_(wanted.italic()) {
    if (families_ == nullptr || styles_ == nullptr) return;
    families_->installEventFilter(this);
    families_->viewport()->installEventFilter(this);
    connect(&dialog, &QFontDialog::currentFontChanged, this,
            [this](const QFont& font) { Follow(font); });
    // The font to start from was set as a whole, but only its family could be found by name.
    userPicksFamily_ = true;
    Follow(dialog.currentFont());
    userPicksFamily_ = false;
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
      // The list changes its entry while it handles the event.
      userPicksFamily_ = true;
      QTimer::singleShot(0, this, [this] { userPicksFamily_ = false; });
    }
    return false;
  }

 private:
  void Follow(const QFont& font) {
    if (restoring_) return;
    // The entry rather than the font's family, which leaves out the foundry.
    const QString family = families_->currentIndex().data().toString();
    const bool otherFamily = family != family_;
    family_ = family;
    if (otherFamily && userPicksFamily_) {
      restoring_ = true;
      Select(ClosestStyle());
      restoring_ = false;
    } else {
      weight_ = font.weight();
      italic_ = font.italic();
    }
  }

  /// A slant is never traded for weight. Among equals the plainest name wins: Book, not Condensed.
  QString ClosestStyle() const {
    QString closest;
    std::tuple<bool, int, qsizetype> closestDistance;
    for (const QString& style : QFontDatabase::styles(family_)) {
      const std::tuple distance(QFontDatabase::italic(family_, style) != italic_,
                                std::abs(QFontDatabase::weight(family_, style) - weight_),
                                style.size());
      if (closest.isEmpty() || distance < closestDistance) {
        closest = style;
        closestDistance = distance;
      }
    }
    return closest;
  }

  void Select(const QString& style) {
    const QAbstractItemModel& model = *styles_->model();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex entry = model.index(row, 0);
      if (entry.data().toString() != style) continue;
      if (entry != styles_->currentIndex()) styles_->setCurrentIndex(entry);
      return;
    }
  }

  QListView* const families_;
  QListView* const styles_;
  QString family_;
  int weight_;
  bool italic_;
  bool userPicksFamily_ = false;
  bool restoring_ = false;
};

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
  const QFont initial = WithInstalledFamily(ToQFont(request.Font));
  dialog.setCurrentFont(initial);
  StyleKeeper keeper(dialog, initial);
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

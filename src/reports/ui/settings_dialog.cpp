#include "reports/ui/settings_dialog.h"

#include <array>
#include <cmath>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/numbers.h"
#include "platform/ui/controls.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/fonts.h"
#include "platform/ui/geometry.h"
#include "platform/ui/printer_setup.h"
#include "platform/ui/strings.h"
#include "platform/ui/window.h"

namespace quilmar {
namespace {

// In twips.
constexpr int DialogWidth = 6135;
constexpr int ShortHeight = 2040;
constexpr int FullHeight = 3120;

/// The options of a frame stand in rows, counted from 0.
QRadioButton* PlaceOption(QGroupBox& frame, const char* name, int row, const char* caption) {
  const int width = TwipsFromPixels(frame.width()) - 150;
  return Place<QRadioButton>(frame, name, RectFromTwips(120, 360 + 240 * row, width, 240), caption);
}

/// A box without a number, or with 0, leaves the margin as it was.
void TakeMargin(const QLineEdit& box, double& inches) {
  const double typed = LeadingNumber(ToAnsi(box.text()));
  if (typed != 0 && std::isfinite(typed)) inches = typed;
}

}  // namespace

ZO_TEST::ZO_TEST(Settings& ini, const Scope& scope, Printer& printer, QWidget* owner)
    : QDialog(owner, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ini_(ini),
      scope_(scope),
      printer_(printer),
      settings_(LoadReportSettings(ini)) {
  setObjectName("ZO_TEST");
  setWindowTitle("Current Report Settings");
  AddScopeFrame();
  AddOutputChoices();
  AddPageChoices();
  AddUnreachableChoices();
  PlaceButton(*this, "Command4", RectFromTwips(4920, 120, 975, 375), "&O.K.", &QDialog::accept)
      ->setFocus();
  PlaceButton(*this, "Command3", RectFromTwips(4920, 600, 975, 375), "Cancel", &QDialog::reject)
      ->setDefault(true);
  FitHeight();
  CenterInWorkArea(*this);
}

void ZO_TEST::AddScopeFrame() {
  auto* frame = Place<QGroupBox>(*this, "Report", RectFromTwips(240, 120, 2295, 1155), "Report");
  frame->setEnabled(false);
  PlaceOption(*frame, "Option5", 0, "&All Files")->setChecked(true);
  PlaceOption(*frame, "Option5", 1, "Current &File")->setChecked(scope_.SelModule.has_value());
  PlaceOption(*frame, "Option5", 2, "Current &Routine")->setChecked(scope_.RoutineOnly());
  PlaceOption(*frame, "Option5", 3, "Se&lected Entries Only")->hide();
}

void ZO_TEST::AddOutputChoices() {
  auto* frame = Place<QGroupBox>(*this, "Frame3", RectFromTwips(2640, 120, 2175, 1155), "Output");
  sourceOnly_ = PlaceOption(*frame, "Option2", 0, "&Source Program listing");
  crossRefOnly_ = PlaceOption(*frame, "Option3", 1, "&Cross-reference listing");
  PlaceOption(*frame, "Option4", 2, "&Both")->setChecked(true);
  sourceOnly_->setChecked(!settings_.PrintQuil);
  crossRefOnly_->setChecked(!settings_.PrintSource);

  contextsBox_ = Place<QCheckBox>(*this, "Check2", RectFromTwips(120, 1305, 2535, 255),
                                  "En&hanced cross-reference");
  contextsBox_->setToolTip("Select to show context of each reference");
  contextsBox_->setChecked(!settings_.SuppressUsage);

  textFileBox_ = Place<QCheckBox>(*this, "Check6", RectFromTwips(2880, 1305, 1935, 255),
                                  "Output to &text file");
  connect(textFileBox_, &QCheckBox::toggled, this, [this] {
    settings_.ToText = !settings_.ToText;
    FitHeight();
  });
}

void ZO_TEST::AddPageChoices() {
  const auto addFontButton = [this](const char* name, const QRect& place, const char* caption,
                                    FontSpec& font) {
    auto* button = Place<QPushButton>(*this, name, place, caption);
    button->setFont(ToQFont(font));
    connect(button, &QPushButton::clicked, this,
            [this, &font, button] { ChooseFont(font, *button); });
    return button;
  };
  QPushButton* textFont = addFontButton("Command2", RectFromTwips(120, 1590, 2055, 375),
                                        "Set T&ext Font", settings_.Style.TextFont);
  textFont->setToolTip("Select a fixed-width font for better results");
  QPushButton* headerFont = addFontButton("Command1", RectFromTwips(2160, 1590, 2655, 375),
                                          "Set Hea&der Font", settings_.Style.HeaderFont);
  QPushButton* pageSetup = PlaceButton(*this, "Command6", RectFromTwips(600, 2030, 1215, 375),
                                       "Page Setup", &ZO_TEST::SetUpPrinter);
  noHeadingsBox_ =
      Place<QCheckBox>(*this, "Check3", RectFromTwips(2400, 2160, 2175, 255), "No &Page Headings");
  noHeadingsBox_->setChecked(settings_.Style.HideHeadings);
  pageChoices_ = {textFont, headerFont, pageSetup, noHeadingsBox_};
}

// These lie below the dialog's edge. They are hidden as well, or Tab would get lost among them.
void ZO_TEST::AddUnreachableChoices() {
  auto* lineNumbers =
      Place<QCheckBox>(*this, "Check1", RectFromTwips(240, 3000, 1815, 255), "Add Line Numbers");
  connect(lineNumbers, &QCheckBox::toggled, this,
          [this](bool on) { settings_.AddLineNumbers = on; });

  fontsFrame_ = Place<QGroupBox>(*this, "Frame1", RectFromTwips(3120, 3240, 1695, 1335), "Fonts");
  constexpr std::array Kinds = {"None", "Screen", "Printer", "Both"};
  for (int kind = 0; kind < std::ssize(Kinds); ++kind) {
    QRadioButton* option = PlaceOption(*fontsFrame_, "Option1", kind, Kinds[kind]);
    option->setChecked(kind == settings_.FSP);
    connect(option, &QRadioButton::clicked, this, [this, kind] { settings_.FSP = kind; });
  }

  auto* margins = Place<QGroupBox>(*this, "Frame2", RectFromTwips(2760, 4800, 3375, 735),
                                   "Page Margins (in inches)");
  Place<QLabel>(*margins, "Label2", RectFromTwips(120, 360, 945, 285), "Top/Bottom");
  topMarginBox_ = Place<QLineEdit>(*margins, "Text2", RectFromTwips(1080, 360, 495, 285),
                                   FromAnsi(DecimalText(settings_.Style.TopMargin)));
  Place<QLabel>(*margins, "Label2", RectFromTwips(1680, 360, 945, 285), "Left/Right");
  leftMarginBox_ = Place<QLineEdit>(*margins, "Text3", RectFromTwips(2640, 360, 615, 285),
                                    FromAnsi(DecimalText(settings_.Style.LeftMargin)));

  headingLabel_ =
      Place<QLabel>(*this, "Label1", RectFromTwips(2280, 5760, 1185, 285), "Report Heading:");
  headingBox_ = Place<QLineEdit>(*this, "Text1", RectFromTwips(3480, 5760, 4575, 285));

  lineNumbers->hide();
  fontsFrame_->hide();
  margins->hide();
  ReportTitle({});
}

void ZO_TEST::FormCaption(const QString& caption) {
  if (!caption.isEmpty()) setWindowTitle(caption);
}

void ZO_TEST::ReportTitle(const QString& title) {
  headingBox_->setText(title);
  headingBox_->setHidden(title.isEmpty());
  headingLabel_->setHidden(title.isEmpty());
}

void ZO_TEST::CBSet(bool busy) {
  fontsFrame_->setDisabled(busy);
  setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void ZO_TEST::FitHeight() {
  for (QWidget* choice : pageChoices_) choice->setHidden(settings_.ToText);
  setFixedSize(WindowSizeFromTwips(DialogWidth, settings_.ToText ? ShortHeight : FullHeight));
}

void ZO_TEST::ChooseFont(FontSpec& font, QPushButton& button) {
  const std::optional<FontChoice> chosen = ShowFontDialog({.Font = font}, this);
  if (!chosen) return;
  font = chosen->Font;
  button.setFont(ToQFont(font));
  SaveState();
}

void ZO_TEST::SetUpPrinter() { printer_ = ShowPrinterSetup(printer_, this).value_or(printer_); }

void ZO_TEST::done(int result) {
  if (result == Accepted) {
    TakeChoices();
    SaveReportChoices(ini_, settings_, scope_);
  }
  SaveState();
  QDialog::done(result);
}

void ZO_TEST::TakeChoices() {
  TakeMargin(*topMarginBox_, settings_.Style.TopMargin);
  TakeMargin(*leftMarginBox_, settings_.Style.LeftMargin);
  settings_.Style.HideHeadings = noHeadingsBox_->isChecked();
  settings_.TextOutput = textFileBox_->isChecked();
  settings_.PrintSource = !crossRefOnly_->isChecked();
  settings_.PrintQuil = !sourceOnly_->isChecked();
  settings_.SuppressUsage = !contextsBox_->isChecked();
}

void ZO_TEST::SaveState() {
  settings_.Top = TwipsFromPixels(y());
  settings_.Left = TwipsFromPixels(x());
  SaveDialogState(ini_, settings_);
}

}  // namespace quilmar

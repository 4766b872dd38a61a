/*
 * Offers two visible levels of parsing and keeps the tasks and languages as hidden radio buttons,
 * so the rest of the wizard can ask for a choice that the user never sees. Each hidden button's id
 * is its position in its group, and that number is what ChosenTask and CurrentLanguage turn into a
 * result.
 */
#include "app/ui/level_page.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"

namespace quilmar {

LevelPage::LevelPage(Level level, std::vector<std::string> languages, QWidget* parent)
    : QWidget(parent),
      level_(level),
      languages_(std::move(languages)),
      taskGroup_(new QButtonGroup(this)),
      languageGroup_(new QButtonGroup(this)) {
  auto* frame =
      Place<QGroupBox>(*this, "Frame1", RectFromTwips(360, 195, 5535, 1920), "Diagnostic level");
  auto* minimum = Place<QRadioButton>(*frame, "Option5", RectFromTwips(360, 660, 4935, 315),
                                      "&Minimum   (properties && methods not parsed)");
  intensive_ = Place<QRadioButton>(*frame, "Option3", RectFromTwips(360, 1200, 4935, 315),
                                   "&Intensive  (parse everything)");
  (level == Level::Intensive ? intensive_ : minimum)->setChecked(true);
  // Normal has no button of its own: Minimum is ticked for it, while level_ stays Normal until
  // this slot runs. One signal is enough, since a move between the buttons in either direction
  // toggles Intensive.
  connect(intensive_, &QRadioButton::toggled, this, &LevelPage::TakeLevelFromButtons);
  AddHiddenChoices();
}

void LevelPage::TakeLevelFromButtons() {
  level_ = intensive_->isChecked() ? Level::Intensive : Level::Minimum;
}

// The captions in AddHiddenChoices must keep the order of the Task enumerators, because the id is
// cast as it is.
Task LevelPage::ChosenTask() const { return static_cast<Task>(taskGroup_->checkedId()); }

std::string LevelPage::CurrentLanguage() const {
  return languages_.empty() ? std::string() : languages_[languageGroup_->checkedId()];
}

void LevelPage::ChooseFirstLanguage() {
  if (!languages_.empty()) languageGroup_->button(0)->click();
}

void LevelPage::AddHiddenChoices() {
  for (const char* task :
       {"Trim File to conditional compile settings", "Make encrypted copies of selected files",
        "Cross-reference file/project data "}) {
    AddHiddenChoice(*taskGroup_, "Option1", task, 120);
  }
  taskGroup_->button(static_cast<int>(Task::CrossReference))->setChecked(true);

  for (const std::string& language : languages_) {
    AddHiddenChoice(*languageGroup_, "optLang", FromAnsi(language), 3240);
  }
  // Chosen before the signal is connected, so building the page announces no language. A later
  // call clicks the same button and does send LanguageChosen.
  ChooseFirstLanguage();
  connect(languageGroup_, &QButtonGroup::idClicked, this, &LevelPage::LanguageChosen);

  PlaceButton(*this, "Command13", RectFromTwips(4080, 1920, 1815, 315), "Language Options",
              &LevelPage::LanguageOptionsRequested)
      ->hide();
}

void LevelPage::AddHiddenChoice(QButtonGroup& group, const char* name, const QString& caption,
                                int left) {
  constexpr int RowHeight = 255;
  // The count before the button is added gives the next free id: the third button gets 2 and
  // stands at 2 * 255 = 510 twips.
  const int row = static_cast<int>(group.buttons().size());
  auto* choice = Place<QRadioButton>(
      *this, name, RectFromTwips(left, row * RowHeight, 3000, RowHeight), caption);
  choice->hide();
  group.addButton(choice, row);
}

}  // namespace quilmar

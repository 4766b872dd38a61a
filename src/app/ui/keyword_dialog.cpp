#include "app/ui/keyword_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>

#include "app/language_entries.h"
#include "app/option_commands.h"
#include "app/startup_settings.h"
#include "app/ui/keywords_page.h"
#include "app/ui/objects_page.h"
#include "app/ui/tab_strip.h"
#include "platform/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/strings.h"
#include "platform/ui/window.h"

namespace quilmar {
namespace {

constexpr int KeywordsTab = 0;
constexpr int ObjectsTab = 1;
constexpr int PageCount = 2;

}  // namespace

frmBlock::frmBlock(const Services& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services) {
  setObjectName("frmBlock");
  setFixedSize(WindowSizeFromTwips(7815, 5985));
  AddLanguageCombo();
  AddPages();
  PlaceButton(*this, "Command3", RectFromTwips(4800, 5100, 1335, 375), "&Apply",
              &frmBlock::OnApply);
  cancelButton_ = PlaceButton(*this, "Command4", RectFromTwips(6240, 5100, 1335, 375), "&Cancel",
                              &frmBlock::reject);
  // Else the dialog would make one of them its default, for Enter in a box to press.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

// Enter presses the button that has the focus, and no other. From a box it reached the default
// button, which closed the dialog and dropped what the user had not applied.
void frmBlock::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QDialog::keyPressEvent(event);
  } else if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
    button->click();
  }
}

void frmBlock::Open(const std::string& language) {
  if (!isVisible()) {
    if (!FileExists(services_.Ini.IniFileName())) {
      services_.User.Message("INI not specified");
      return;
    }
    services_.Ini.Reload();
    languageCombo_->clear();
    for (const std::string& name : ReadLanguages(services_.Ini)) {
      languageCombo_->addItem(FromAnsi(name));
    }
    InitMe(language);
    keywordsPage_->Activate();
    CenterInWorkArea(*this);
    show();
  }
  raise();
  activateWindow();
}

void frmBlock::AddLanguageCombo() {
  Place<QLabel>(*this, {}, RectFromTwips(120, 105, 1800, 330), "Programming System:");
  languageCombo_ = Place<QComboBox>(*this, "Combo1", RectFromTwips(1920, 105, 3000, 330));
  languageCombo_->setEditable(true);
  languageCombo_->setInsertPolicy(QComboBox::NoInsert);
  // Completion would turn the name of a new language into that of a listed one.
  languageCombo_->setCompleter(nullptr);
  connect(languageCombo_, &QComboBox::textActivated, this, &frmBlock::OnLanguageChosen);

  Place<QLabel>(*this, {}, RectFromTwips(120, 5040, 4560, 480),
                "(To Introduce a new Language, enter its name above and modify default parameters "
                "as necessary)")
      ->hide();
}

void frmBlock::AddPages() {
  tabs_ = Place<clsTabLite>(*this, "Picture1", RectFromTwips(120, 525, 7470, 4470),
                            TabStyle{.ThreeD = true, .BevelWidth = 1, .TabHeight = 18});
  constexpr QRect PagePlace = RectFromTwips(135, 270, 7185, 3915);
  keywordsPage_ = Place<KeywordsPage>(*tabs_, "Frame2(0)", PagePlace, services_.User);
  objectsPage_ = Place<ObjectsPage>(*tabs_, "Frame2(1)", PagePlace, services_.User);

  connect(tabs_, &clsTabLite::TabSelect, this, &frmBlock::ShowActivePage);
  // With Shift held, X names the Tab key Backtab; the keyboard map then offers Ctrl+Shift+Tab and
  // Ctrl+Backtab, and neither is the platform's own Ctrl+Shift+Backtab.
  for (const auto& [keys, step] :
       {std::pair(QKeySequence(QKeySequence::NextChild), 1),
        std::pair(QKeySequence(QKeySequence::PreviousChild), -1),
        std::pair(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, step = step] {
      tabs_->SetActiveTab((shownTab_ + step + PageCount) % PageCount);
    });
  }
  tabs_->SetTabs(4);
  tabs_->AddItem("Keywords");
  tabs_->AddItem("Objects");
  tabs_->Init();
  tabs_->Show();
}

void frmBlock::InitMe(const std::string& language) {
  const Hourglass hourglass;
  language_ = language;
  setWindowTitle(FromAnsi(language + " Processing Options"));
  languageCombo_->setCurrentText(FromAnsi(language));

  loaded_ = ReadLanguageEntries(services_.Ini, language);
  keywordsPage_->ShowKeywords(loaded_.Keywords);
  objectsPage_->ShowObjects(loaded_.Objects);
  tabs_->SetActiveTab(KeywordsTab);
}

void frmBlock::ShowStoredEntries() {
  if (!isVisible()) return;
  services_.Ini.Reload();
  LanguageEntries stored = ReadLanguageEntries(services_.Ini, language_);
  if (stored == loaded_) return;
  const LanguageEntries merged = MergeLanguageEntries(loaded_, Shown(), stored);
  loaded_ = std::move(stored);
  keywordsPage_->ShowKeywords(merged.Keywords);
  objectsPage_->ShowObjects(merged.Objects);
}

LanguageEntries frmBlock::Shown() const {
  return {keywordsPage_->Keywords(), objectsPage_->Objects()};
}

void frmBlock::ShowActivePage() {
  const int tab = tabs_->ActiveTab();
  if (tab == shownTab_) return;
  // A slot without a caption is no page. Hiding the one shown would take the focus from the user.
  if (tab >= PageCount) {
    tabs_->SetActiveTab(shownTab_);
    return;
  }
  shownTab_ = tab;
  keywordsPage_->setVisible(tab == KeywordsTab);
  objectsPage_->setVisible(tab == ObjectsTab);
  // Left alone, the focus would pass from the hidden page to Apply.
  if (tab == KeywordsTab) keywordsPage_->setFocus();
  if (tab == ObjectsTab) objectsPage_->setFocus();
}

void frmBlock::OnLanguageChosen(const QString& language) {
  InitMe(ToAnsi(language));
  cancelButton_->setFocus();
}

void frmBlock::OnApply() {
  const Hourglass hourglass;
  // A name that was typed in makes a new language of the lists as they stand.
  const std::string typed = ToAnsi(languageCombo_->currentText());
  const bool sameLanguage = typed.empty() || typed == language_;
  // The language's entries may have grown since the lists were filled, and the user's edits are
  // laid over them as they stand now.
  LanguageEntries entries = Shown();
  if (sameLanguage) {
    services_.Ini.Reload();
    entries = MergeLanguageEntries(loaded_, entries, ReadLanguageEntries(services_.Ini, language_));
  }
  const std::error_code error =
      WriteLanguageEntries(services_.Ini, sameLanguage ? language_ : typed, entries);
  if (error) {
    ReportUnsavedSettings(services_, error);
    return;
  }
  accept();
}

}  // namespace quilmar

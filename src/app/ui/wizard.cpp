/*
 * Leads the user through four pages and ends by emitting a request to run or to trim. The hidden
 * tab strip holds the current page: the buttons call MoveTo, the strip emits TabSelect, and
 * tb_TabSelect brings the pages, caption and buttons into line. Leaving the files page by Next
 * runs Process, whose plan is kept in plan_ and supplies the symbols for the last page. Go then
 * completes that plan with the final level and switches.
 */
#include "app/ui/wizard.h"

#include <array>
#include <utility>

#include <QLabel>

#include "app/startup_settings.h"
#include "app/ui/files_page.h"
#include "app/ui/include_page.h"
#include "app/ui/level_page.h"
#include "app/ui/pictures.h"
#include "app/ui/switches_page.h"
#include "app/ui/tab_strip.h"
#include "core/product.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing.h"
#include "platform/ui/fonts.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"
#include "platform/ui/window.h"

namespace quilmar {
namespace {

// With the tabs hidden, clicks change nothing and pages change through MoveTo alone. The height
// still counts: UnShift moves the pages down by 7 pixels.
constexpr TabStyle HiddenTabs{.ThreeD = true, .HideTabs = true, .BevelWidth = 4, .TabHeight = 14};

// Looked up by the active tab's number, so the order must be that of the values of Page.
constexpr std::array<const char*, 4> PageCaptions = {
    "VB Cross-Reference Wizard", "Options affecting size of output", "Files to Process",
    "Conditional Compiler Switches"};

}  // namespace

Wizard::Wizard(const Services& services, RecentFiles& recent, RunObserver& observer,
               QWidget* parent)
    : QWidget(parent),
      services_(services),
      observer_(observer),
      tb_(Place<clsTabLite>(*this, "tabbox", RectFromTwips(0, 0, 7830, 3120), HiddenTabs)) {
  setObjectName("Page2");
  AddTitleAndPicture();
  AddPages(recent);
  for (const char* tab : {"Support", "Options", "Files", "Other"}) tb_->AddItem(tab);
  // Records the places of the title, picture and pages, so they must exist by now. The buttons
  // belong to the wizard itself and are not shifted.
  tb_->Init();
  tb_->UnShift();
  AddButtons();
  // The search goes through children of children, so buttons inside the pages get this font as
  // well.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setFont(DesignFont("Tahoma", 8.25));
  }

  connect(tb_, &clsTabLite::TabSelect, this, &Wizard::tb_TabSelect);
  // Must come after the connection and the buttons: this first change of tab emits TabSelect,
  // whose handler hides the other three pages and uses both buttons.
  MoveTo(Page::Level);
}

Wizard::Page Wizard::CurrentPage() const { return static_cast<Page>(tb_->ActiveTab()); }

void Wizard::cmdNext_Click() {
  switch (CurrentPage()) {
    case Page::Level:
      // Only a cross-reference has use for the include options.
      MoveTo(levelPage_->ChosenTask() == Task::CrossReference ? Page::Include : Page::Files);
      break;
    case Page::Include: MoveTo(Page::Files); break;
    case Page::Files:
      if (filesPage_->Files().Entries().empty()) {
        AskForFiles();
      } else {
        PreProcess();
      }
      return;
    case Page::Switches: Go(); return;
  }
  // Reached only after a move from one of the first two pages, so the menu is offered on arrival
  // at the files page.
  if (CurrentPage() == Page::Files) emit FileMenuWanted();
}

void Wizard::cmdPrevious_Click() {
  // Going back drops the symbols; PreProcess supplies new ones on the way forward.
  switchesPage_->ShowSymbols({});
  switch (CurrentPage()) {
    case Page::Level:
    case Page::Include: MoveTo(Page::Level); break;
    case Page::Files:
      MoveTo(levelPage_->ChosenTask() == Task::Trim ? Page::Level : Page::Include);
      break;
    case Page::Switches: MoveTo(Page::Files); break;
  }
}

void Wizard::AddTitleAndPicture() {
  QFont font = DesignFont("Times New Roman", 18, QFont::Bold);
  font.setItalic(true);
  const auto addTitle = [&](int left, const QColor& color) {
    auto* title = Place<QLabel>(*tb_, "Label6", RectFromTwips(left, 0, 1365, 420), ProductName);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    SetTextColor(*title, color);
  };
  // The same title is placed twice, 30 twips apart, the grey one first so that it lies behind the
  // blue as a shadow.
  addTitle(60, SysColor(SystemColor::ButtonShadow));
  addTitle(90, QColor(0, 0, 0xC0));

  Place<WizardPicture>(*tb_, "imgStep", RectFromTwips(90, 720, 1350, 1395));
}

void Wizard::AddPages(RecentFiles& recent) {
  pageCaption_ = Place<QLabel>(*tb_, "Label2", RectFromTwips(1560, -30, 6015, 255));
  pageCaption_->setFont(DesignFont("MS Serif", 9.75, QFont::Bold));
  pageCaption_->setAlignment(Qt::AlignCenter);
  pageCaption_->setTextFormat(Qt::PlainText);

  constexpr QRect PagePlace = RectFromTwips(1440, 240, 6255, 2325);
  // The stored settings only give the pages their starting values; PreProcess builds its options
  // from the pages.
  const RunOptions options = ReadRunOptions(services_.Ini);
  levelPage_ =
      Place<LevelPage>(*tb_, "Wiz1", PagePlace, options.OpLevel, ReadLanguages(services_.Ini));
  includePage_ = Place<IncludePage>(*tb_, "Wiz2", PagePlace, options);
  filesPage_ = Place<FilesPage>(*tb_, "Wiz3", PagePlace, services_, recent);
  switchesPage_ = Place<SwitchesPage>(*tb_, "Wiz4", PagePlace, services_.User);

  connect(filesPage_, &FilesPage::FilesPicked, this, &Wizard::ShowProjectCaption);
  connect(filesPage_, &FilesPage::VisualBasicFileClicked, levelPage_,
          &LevelPage::ChooseFirstLanguage);
}

void Wizard::AddButtons() {
  // Taken from the page after UnShift has moved it. The strip stands at the wizard's origin, so a
  // position within it holds for the buttons too.
  const int top = TwipsFromPixels(BottomEdge(*levelPage_));
  cmdPrevious_ = PlaceButton(*this, "cmdPrevious", RectFromTwips(3330, top, 1290, 375), "&Previous",
                             &Wizard::cmdPrevious_Click);
  cmdNext_ = PlaceButton(*this, "cmdNext", RectFromTwips(4650, top, 1410, 375), "&Next",
                         &Wizard::cmdNext_Click);
  PlaceButton(*this, "cmdExit", RectFromTwips(6090, top, 1485, 375), "E&xit",
              &Wizard::ExitRequested);
}

// Not as a focus proxy, which would keep Tab from leaving the buttons.
void Wizard::focusInEvent(QFocusEvent* /*event*/) { cmdNext_->setFocus(); }

void Wizard::MoveTo(Page page) {
  // Arriving at a page forgets an earlier refusal, so that Next without files starts with the
  // dialog again.
  dialogDeclined_ = false;
  tb_->SetActiveTab(static_cast<int>(page));
}

void Wizard::tb_TabSelect() {
  const Page page = CurrentPage();
  // The focus must not pass from a control that goes to one that the user never chose.
  if (page == Page::Level || !cmdPrevious_->hasFocus()) cmdNext_->setFocus();

  // This sets the page's own caption; ShowProjectCaption may replace it once files are picked.
  pageCaption_->setText(PageCaptions.at(tb_->ActiveTab()));
  levelPage_->setVisible(page == Page::Level);
  includePage_->setVisible(page == Page::Include);
  filesPage_->setVisible(page == Page::Files);
  switchesPage_->setVisible(page == Page::Switches);
  cmdPrevious_->setEnabled(page != Page::Level);
  cmdNext_->setText(page == Page::Switches ? "&Go !" : "&Next");
  // Sent last, so that listeners find the new page fully set up.
  emit PageChanged();
}

void Wizard::ShowProjectCaption() {
  const std::string& project = filesPage_->Files().ProjectFile();
  const QString caption =
      project.empty() ? PageCaptions.at(tb_->ActiveTab()) : FromUtf8("Files in project " + project);
  // Cutting in the middle keeps the opening words and the end of the project's path.
  pageCaption_->setText(
      pageCaption_->fontMetrics().elidedText(caption, Qt::ElideMiddle, pageCaption_->width()));
}

/// Offers the dialog and the File menu in turn until there are files.
void Wizard::AskForFiles() {
  // The flag is read and cleared in one step. A first Next opens the dialog; if no files come of
  // it, the flag is set and the menu stays away. A second Next skips the dialog and asks for the
  // menu, and a third opens the dialog again.
  if (!std::exchange(dialogDeclined_, false)) {
    filesPage_->SelectProject();
    dialogDeclined_ = filesPage_->Files().Entries().empty();
  }
  if (!dialogDeclined_) emit FileMenuWanted();
}

void Wizard::PreProcess() {
  RunOptions options{.OpLevel = levelPage_->OpLevel(),
                     .CurrentLanguage = levelPage_->CurrentLanguage()};
  includePage_->ReadIncludeOptions(options);
  std::optional<RunPlan> plan = Process(filesPage_->FilesToProcess(), filesPage_->Files().Project(),
                                        options, services_, observer_);
  // Without a plan the wizard stays on the files page, and plan_ keeps what it held.
  if (!plan) return;
  plan_ = std::move(*plan);
  switchesPage_->ShowSymbols(plan_.CondSymbols);
  MoveTo(Page::Switches);
}

void Wizard::Go() {
  // The level is taken from the buttons before it is read, and replaces the one that PreProcess
  // put into the plan.
  levelPage_->TakeLevelFromButtons();
  plan_.Options.OpLevel = levelPage_->OpLevel();
  plan_.CondSymbols = switchesPage_->ChosenSymbols();
  if (levelPage_->ChosenTask() == Task::Trim) {
    emit TrimRequested(plan_);
  } else {
    emit RunRequested(plan_);
  }
}

}  // namespace quilmar

/*
 * Joins the wizard, the run screen and the browser in one window and passes their signals to the
 * code that does the work. A run goes from the wizard through Run to ShowResults, which hands the
 * tables to the browser; closing the window there goes through CleanUp back to the wizard. The
 * flags performing_ and exitWaiting_ keep a command from being interrupted by another or by an
 * exit. Whether tables_ is set tells closeEvent if there is a browser to leave.
 */
#include "app/ui/main_window.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "app/option_commands.h"
#include "app/startup_settings.h"
#include "app/ui/files_page.h"
#include "app/ui/keyword_dialog.h"
#include "app/ui/level_page.h"
#include "app/ui/main_menu.h"
#include "app/ui/run_screen.h"
#include "app/ui/status_bar.h"
#include "app/ui/wizard.h"
#include "browser/ui/results_browser.h"
#include "cleanup/ui/source_cleanup.h"
#include "core/editor.h"
#include "core/product.h"
#include "engine/run_driver.h"
#include "platform/files.h"
#include "platform/ui/geometry.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/strings.h"
#include "platform/ui/window.h"
#include "reports/ui/report_commands.h"

namespace quilmar {
namespace {

constexpr QSize WizardSize = WindowSizeFromTwips(7950, 4065);
constexpr QSize SmallestBrowser = WindowSizeFromTwips(7440, 6500);

// Leaves clicks and keys in the queue, so that painting a message cannot start a command.
void DrawNow() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// A window that is hidden and shown in one go keeps the keyboard, so Qt is never told that it is
// active again, and none of its controls would get the focus.
void ShowCentred(QWidget& window) {
  CenterInWorkArea(window);
  window.show();
  if (QGuiApplication::focusWindow() == window.windowHandle()) {
    QApplication::setActiveWindow(&window);
  }
}

}  // namespace

// The initialisers run in the order of the members in the class: the monitor needs the run screen
// and the status bar, the wizard needs the monitor, and the menu takes actions from the browser.
// The screens start without a parent and get one when they join the column.
frmCrossref::frmCrossref(const Services& services)
    : services_(services),
      recent_(services.Ini),
      statusBar_(new StatusBar),
      runScreen_(new RunScreen),
      monitor_(*runScreen_, *statusBar_),
      wizard_(new Wizard(services_, recent_, monitor_)),
      browser_(new ResultsBrowser(services_)),
      menu_(new MainMenu(recent_, *browser_)) {
  setObjectName("frmCrossref");
  setMenuBar(menu_);
  setCentralWidget(new QWidget);
  auto* column = new QVBoxLayout(centralWidget());
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(wizard_, 1);
  column->addWidget(runScreen_, 1);
  column->addWidget(browser_, 1);
  column->addWidget(statusBar_, 0, Qt::AlignBottom);

  ConnectWizard();
  ConnectMenu();
  ConnectBrowser();
  ConnectReports();
  ConnectCleanup();
}

// The screens refer to members, so they must go first.
frmCrossref::~frmCrossref() { delete takeCentralWidget(); }

void frmCrossref::Start(const std::vector<Path>& files) {
  recent_.LoadMRU();
  wizard_->Files().LoadFileList(files);
  // SearchMode has to be called before this to have an effect here. With -1 the window still
  // appears, but with none of the three screens in it.
  ShowOnly(searchMode_ == -1 ? nullptr : wizard_);
  TakeWizardSize();
}

void frmCrossref::GotoCleanPhase() {
  // cleanup_ exists only from ShowResults to CleanUp, so at other times the call does nothing.
  if (cleanup_) Perform([this] { cleanup_->GotoPhase3(); });
}

// While a command runs, the close is refused, noted in exitWaiting_ and passed on as a request to
// stop; Perform closes again later. With the browser open, the tables are released first, and in
// search mode 0 the window stays and shows the wizard, so that a second close is needed to end the
// program. In any other mode, or with no tables, the settings are saved and the window closes.
void frmCrossref::closeEvent(QCloseEvent* event) {
  event->setAccepted(!performing_ && !tables_);
  if (performing_) {
    exitWaiting_ = true;
    monitor_.Stop(StopRequest::Abort);
    return;
  }
  if (tables_) {
    Perform([this] { CleanUp(); });
    if (searchMode_ == 0) return;
    event->accept();
  }
  SaveOnExit();
}

void frmCrossref::ConnectWizard() {
  connect(wizard_, &Wizard::PageChanged, this,
          [this] { menu_->OfferFiles(wizard_->CurrentPage() == Wizard::Page::Files); });
  connect(wizard_, &Wizard::FileMenuWanted, menu_, &MainMenu::DropDownFileMenu);
  // The run reaches the event loop while it works, so it goes through Perform.
  connect(wizard_, &Wizard::RunRequested, this,
          [this](const RunPlan& plan) { Perform([&] { Run(plan); }); });
  connect(wizard_, &Wizard::TrimRequested, this,
          [this](const RunPlan& plan) { TrimFile(plan, services_); });
  connect(wizard_, &Wizard::ExitRequested, this, &QWidget::close);
  connect(&wizard_->Files(), &FilesPage::StatusChanged, statusBar_, &StatusBar::ShowText);
  connect(&wizard_->Levels(), &LevelPage::LanguageOptionsRequested, this,
          &frmCrossref::OpenKeywordDialog);
  connect(&wizard_->Levels(), &LevelPage::LanguageChosen, this,
          [this] { browser_->ShowLanguage(wizard_->Levels().CurrentLanguage()); });
  connect(runScreen_, &RunScreen::CancelRequested, this,
          [this] { monitor_.Stop(StopRequest::Cancel); });
}

void frmCrossref::ConnectMenu() {
  FilesPage* files = &wizard_->Files();
  connect(menu_, &MainMenu::OpenChosen, files, &FilesPage::mnuOpen_Click);
  connect(menu_, &MainMenu::RecentFileChosen, files, &FilesPage::mnuRecentFiles_Click);
  connect(menu_, &MainMenu::FindChosen, this, [this] {
    // Without a file manager nothing would show that the command was heard.
    if (!services_.Shell.OpenFolder(services_.ProgramFolder)) {
      services_.User.Message("Cannot show the folder " + services_.ProgramFolder.string());
    }
  });
  connect(menu_, &MainMenu::ExitChosen, this, &QWidget::close);
  connect(menu_, &MainMenu::StayOnTopToggled, this, &frmCrossref::StayOnTop);
  connect(menu_, &MainMenu::InternationalCharsChosen, this,
          [this] { EditSpecialChars(services_); });
  connect(menu_, &MainMenu::KeywordsChosen, this, &frmCrossref::OpenKeywordDialog);
  connect(menu_, &MainMenu::AboutChosen, this, &frmCrossref::ShowAbout);
}

void frmCrossref::ConnectBrowser() {
  connect(browser_, &ResultsBrowser::StatusChanged, statusBar_, &StatusBar::ShowText);
  connect(browser_, &ResultsBrowser::TreatEntryRequested, this,
          [this](Treatment treatment, const std::string& entry) {
            TreatEntryAs(services_, wizard_->Levels().CurrentLanguage(), treatment, entry);
            // The dialog may be open on the same language, and would otherwise go on showing its
            // lists without the new entry.
            if (keywordDialog_) keywordDialog_->ShowStoredEntries();
          });
}

void frmCrossref::ConnectReports() {
  reports_ = std::make_unique<ReportCommands>(
      services_, *this, [this](const std::string& text) { statusBar_->ShowText(FromUtf8(text)); });
  // The tables are looked up when the command runs and not when it is connected, because each run
  // brings a new object. Unticking Stay On Top first sends its signal, which puts this window and
  // an open keyword dialog back among the normal windows before the report begins.
  connect(browser_, &ResultsBrowser::CreateReportRequested, this, [this] {
    menu_->LeaveTop();
    Perform([this] { reports_->CreateReport(*tables_, browser_->Snapshot()); });
  });
  connect(browser_, &ResultsBrowser::GridReportRequested, this, [this] {
    Perform([this] { reports_->FormattedListing(*tables_, browser_->Snapshot()); });
  });
  connect(browser_, &ResultsBrowser::GridCopyRequested, this, [this](CopyTarget target) {
    Perform([&] { reports_->CopyGrid(*tables_, browser_->Snapshot(), target); });
  });
  connect(browser_, &ResultsBrowser::RoutineCopyRequested, this, [this](CopyTarget target) {
    Perform([&] { reports_->CopyRoutine(*tables_, browser_->Snapshot(), target); });
  });
}

void frmCrossref::ConnectCleanup() {
  // As with the reports, cleanup_ is read at the time of the request: it is still null when these
  // connections are made.
  connect(browser_, &ResultsBrowser::RemoveFromFileRequested, this,
          [this] { Perform([this] { cleanup_->RemoveFromFile(); }); });
  connect(browser_, &ResultsBrowser::RemoveAllRequested, this,
          [this] { Perform([this] { cleanup_->RemoveAllFromFile(); }); });
  connect(browser_, &ResultsBrowser::CleanFileRequested, this, [this](const CleanRequest& request) {
    Perform([&] { cleanup_->CleanThisFile(request); });
  });
}

void frmCrossref::Perform(const std::function<void()>& command) {
  // A second command is dropped, not queued: the exchange finds the flag already set and returns.
  if (std::exchange(performing_, true)) return;
  command();
  // Cleared before the close, which closeEvent would otherwise refuse and note once more.
  performing_ = false;
  if (std::exchange(exitWaiting_, false)) close();
}

void frmCrossref::Run(const RunPlan& plan) {
  monitor_.Reset();
  statusBar_->ShowText({});
  ShowOnly(runScreen_);
  runScreen_->Banner({});
  runScreen_->Banner2("Processing");
  runScreen_->OfferCancel();
  // Paints at once, since the run starts before control is back in the event loop.
  runScreen_->repaint();

  RunResult result = LoadKeys(plan, services_, monitor_);
  monitor_.Reset();
  runScreen_->ShowProgress({});
  if (result.Outcome == RunOutcome::GivenUp) {
    ReturnToWizard();
  } else {
    statusBar_->ShowText(FromUtf8(ElapsedTimeText(result.Elapsed)));
    // An aborted run counts as a wish to leave. No results are shown, so tables_ stays null, and
    // when Perform closes the window closeEvent goes straight on to save and accept. An exit asked
    // for during a run that still finished skips the results in the same way.
    if (result.Outcome == RunOutcome::Aborted) exitWaiting_ = true;
    if (!exitWaiting_) ShowResults(std::move(result.Tables));
  }
  // A run that is given up over a file that it cannot follow has left its report there.
  if (FileExists(services_.Trace.FileName())) EditFile(services_, services_.Trace.FileName());
}

void frmCrossref::ShowResults(std::unique_ptr<RunTables> tables) {
  runScreen_->Banner2({});
  runScreen_->Banner("Formatting Output");
  runScreen_->WithdrawCancel();
  repaint();

  // The tables must be in place first, as both the cleanup and the browser are given a reference
  // to them.
  tables_ = std::move(tables);
  cleanup_ = std::make_unique<SourceCleanup>(*tables_, *browser_, services_);
  ShowOnly(browser_);
  TakeBrowserSize();
  browser_->GotoPhase2(*tables_, wizard_->Files().Files().ProjectFile());
}

void frmCrossref::CleanUp() {
  const Hourglass hourglass;
  // Measured before the wizard's size is taken, which would overwrite it. The normal geometry is
  // that of the window when not maximised, so a maximised browser does not store the size of the
  // screen.
  const QSize size = TwipsFromWindowSize(normalGeometry().size());
  browser_->CleanUp();
  SaveBrowserSize(services_.Ini, {size.width(), size.height()});

  ShowOnly(runScreen_);
  TakeWizardSize();
  statusBar_->ShowText("Cleaning up...if this takes longer than 10 seconds, don't panick...");
  runScreen_->Banner("De-Allocating Storage...");
  runScreen_->WithdrawCancel();
  // Shows the message now, because the release that follows may keep the event loop waiting.
  DrawNow();

  // The cleanup was built on the tables, so it goes before them. From here on closeEvent finds no
  // browser to leave.
  cleanup_.reset();
  tables_.reset();
  ReturnToWizard();
}

void frmCrossref::ReturnToWizard() {
  statusBar_->ShowText({});
  wizard_->cmdPrevious_Click();
  ShowOnly(wizard_);
}

void frmCrossref::SaveOnExit() {
  SaveOpLevel(services_.Ini, wizard_->Levels().OpLevel());
  browser_->SaveOnExit();
  recent_.SaveMRU();
}

// The others are hidden before the new screen is shown, so that the column does not have to make
// room for two. Null leaves all three hidden.
void frmCrossref::ShowOnly(QWidget* screen) {
  for (QWidget* each : std::initializer_list<QWidget*>{wizard_, runScreen_, browser_}) {
    if (each != screen) each->hide();
  }
  if (screen == nullptr) return;
  screen->show();
  screen->setFocus();
}

// The window changes its size without being hidden: the window manager would then forget that the
// dialogs and previews belong to it, and let it cover them.
void frmCrossref::TakeWizardSize() {
  setWindowTitle(ProductName);
  // A browser window that was maximised must return to its normal state before the fixed size can
  // apply.
  setWindowState(Qt::WindowNoState);
  setFixedSize(WizardSize);
  ShowCentred(*this);
}

void frmCrossref::TakeBrowserSize() {
  // The stored size is in twips, so the screen's pixels are converted before they are passed along
  // with it.
  const QSize room = screen()->size() * TwipsPerPixel;
  const WindowTwips size = ReadBrowserSize(services_.Ini, {room.width(), room.height()});
  setWindowTitle(QString(ProductName) + " - [Report Setup]");
  // The wizard's fixed size set both limits. They are lifted first, or the resize below would be
  // held to that size.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setMinimumSize(SmallestBrowser);
  resize(WindowSizeFromTwips(size.Width, size.Height));
  ShowCentred(*this);
}

void frmCrossref::StayOnTop(bool on) {
  const Stacking stacking = on ? Stacking::TopMost : Stacking::Normal;
  SetTopMost(*this, stacking);
  // The dialog would otherwise be out of reach behind the window.
  if (keywordDialog_ && keywordDialog_->isVisible()) SetTopMost(*keywordDialog_, stacking);
}

void frmCrossref::OpenKeywordDialog() {
  // Made at the first use and then kept, so later calls reopen the same dialog.
  if (!keywordDialog_) keywordDialog_ = std::make_unique<frmBlock>(services_, this);
  keywordDialog_->Open(wizard_->Levels().CurrentLanguage());
  // StayOnTop passes over a dialog that is hidden, so the stacking is applied again once this one
  // is open.
  StayOnTop(menu_->StaysOnTop());
}

void frmCrossref::ShowAbout() {
  services_.User.Message(std::string(ProductName) + " " + ProductVersion +
                         "\r\nCross-reference wizard for Visual Basic projects");
}

}  // namespace quilmar

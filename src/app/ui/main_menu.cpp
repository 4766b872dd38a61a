/*
 * Builds the menu bar and turns each choice into a signal, or gives a place to an action that the
 * browser owns. OfferFiles decides whether Open, Find and the recent files can be seen, and
 * ShowRecentFiles takes its cue from the visibility of Open. The recent items are made once, at
 * full capacity, and are then only retitled, shown or hidden.
 */
#include "app/ui/main_menu.h"

#include "browser/ui/results_browser.h"
#include "platform/ui/strings.h"

namespace quilmar {

template <typename Handler>
QAction* MainMenu::AddItem(QMenu& menu, const QString& name, const QString& caption,
                           Handler handler) {
  // The handler may be one of the menu's signals, which is then sent on directly, or a lambda that
  // adds an argument.
  QAction* item = menu.addAction(caption, this, handler);
  item->setObjectName(name);
  return item;
}

MainMenu::MainMenu(const RecentFiles& recent, const ResultsBrowser& browser, QWidget* parent)
    : QMenuBar(parent), recent_(recent) {
  // The wizard's fixed size counts on a menu bar inside the window.
  setNativeMenuBar(false);
  AddFileMenu(browser);
  AddOptionsMenu(browser);
  QMenu* help = addMenu("&Help");
  AddItem(*help, "mnuAbout", "&About", &MainMenu::AboutChosen);
  InsertWhileVisible(browser.PanelsMenu()->menuAction(), help->menuAction());
  // Comes last, since it touches Open, Find and the recent items, which AddFileMenu must have
  // made.
  OfferFiles(false);
}

void MainMenu::OfferFiles(bool offered) {
  mnuOpen_->setVisible(offered);
  mnuFFind_->setVisible(offered);
  // Must follow the change to Open, whose visibility it reads.
  ShowRecentFiles();
}

void MainMenu::DropDownFileMenu() { setActiveAction(mnuFile_->menuAction()); }

void MainMenu::LeaveTop() { mnuOntop_->setChecked(false); }

bool MainMenu::StaysOnTop() const { return mnuOntop_->isChecked(); }

void MainMenu::AddFileMenu(const ResultsBrowser& browser) {
  mnuFile_ = addMenu("&File");
  mnuFile_->setObjectName("mnuFile");
  mnuOpen_ = AddItem(*mnuFile_, "mnuOpen", "&Open", &MainMenu::OpenChosen);
  mnuFFind_ = AddItem(*mnuFile_, "mnuFFind", "&Find", &MainMenu::FindChosen);
  mnuFile_->addAction(browser.CreateReportAction());

  mnuFile_->addSeparator();
  for (int position = 0; position < RecentFiles::Capacity; ++position) {
    mnuRecentFiles_.push_back(AddItem(*mnuFile_, QString("mnuRecentFiles(%1)").arg(position), {},
                                      [this, position] { emit RecentFileChosen(position); }));
  }
  // The list of recent files may have changed since the items were last titled, so they are
  // brought up to date whenever the menu drops down.
  connect(mnuFile_, &QMenu::aboutToShow, this, &MainMenu::ShowRecentFiles);

  mnuFile_->addSeparator();
  AddItem(*mnuFile_, "mnuExit", "E&xit", &MainMenu::ExitChosen);
}

void MainMenu::AddOptionsMenu(const ResultsBrowser& browser) {
  QMenu* options = addMenu("&Options");
  options->setObjectName("mnuProcess");

  QMenu* appearance = options->addMenu("&Appearance");
  mnuOntop_ = appearance->addAction("Stay On &Top");
  mnuOntop_->setObjectName("mnuOntop");
  mnuOntop_->setCheckable(true);
  connect(mnuOntop_, &QAction::toggled, this, &MainMenu::StayOnTopToggled);
  appearance->addAction(browser.FontsAction());

  AddItem(*options, "mnuInt", "&International chars", &MainMenu::InternationalCharsChosen);
  AddItem(*options, "mnuOGeneral", "&Keywords", &MainMenu::KeywordsChosen);
  options->addAction(browser.AutoSelectAction());
  options->addAction(browser.LoadFileAction());
}

// A menu that is merely hidden keeps its access key, and the wizard's buttons need theirs.
void MainMenu::InsertWhileVisible(QAction* menu, QAction* before) {
  const auto follow = [this, menu, before] {
    // Taking the menu out first keeps it from standing there twice, and does nothing if it is not
    // there.
    removeAction(menu);
    if (menu->isVisible()) insertAction(before, menu);
  };
  // Not on behalf of the bar itself, which drops its connections to an action that it removes.
  connect(menu, &QAction::visibleChanged, before, follow);
  follow();
}

void MainMenu::ShowRecentFiles() {
  const std::vector<Path>& files = recent_.Files();
  for (int position = 0; position < RecentFiles::Capacity; ++position) {
    QAction& item = *mnuRecentFiles_[position];
    // Visible here is the action's own setting and not whether the menu is open, so this also
    // works while the menu is closed.
    item.setVisible(mnuOpen_->isVisible() && position < std::ssize(files));
    if (!item.isVisible()) continue;
    // A single & would mark an access key, so those in the path are doubled. At position 0,
    // A&B.vbp becomes "&1 A&&B.vbp", which shows as 1 A&B.vbp.
    const QString path = FromUtf8(VBGetShortPathName(files[position])).replace("&", "&&");
    item.setText("&" + QString::number(position + 1) + " " + path);
  }
}

}  // namespace quilmar

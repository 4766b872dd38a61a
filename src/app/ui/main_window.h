/// The program's one main window, which shows the wizard, the run screen and the browser in turn.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QMainWindow>

#include "app/recent_files.h"
#include "app/ui/run_monitor.h"
#include "core/services.h"

namespace quilmar {

class frmBlock;
class MainMenu;
class ReportCommands;
class ResultsBrowser;
class SourceCleanup;
class Wizard;
struct RunPlan;
struct RunTables;

class frmCrossref : public QMainWindow {
 public:
  explicit frmCrossref(const Services& services);
  ~frmCrossref() override;

  /// For a caller that wants the browser only: -1 starts without the wizard, and any value but 0
  /// closes the window when the browser is left.
  void SearchMode(int mode) { searchMode_ = mode; }

  /// Shows the wizard's first page, with `files` waiting in its list.
  void Start(const std::vector<Path>& files);

  /// Turns the browser, if it is shown, into the clean-file phase. No menu offers this.
  void GotoCleanPhase();

 protected:
  /// Every way out comes through here: it leaves the browser, or else ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectWizard();
  void ConnectMenu();
  void ConnectBrowser();
  void ConnectReports();
  void ConnectCleanup();

  /// Carries out a command that lets events run while it works. No second one can start meanwhile,
  /// and an Exit waits until it has returned, so that nothing is taken from under it.
  void Perform(const std::function<void()>& command);

  void Run(const RunPlan& plan);
  void ShowResults(std::unique_ptr<RunTables> tables);
  void CleanUp();
  void ReturnToWizard();
  void SaveOnExit();

  void ShowOnly(QWidget* screen);
  void TakeWizardSize();
  void TakeBrowserSize();

  void StayOnTop(bool on);
  void OpenKeywordDialog();
  void ShowAbout();

  Services services_;
  RecentFiles recent_;
  /// Set exactly while the browser is shown.
  std::unique_ptr<RunTables> tables_;
  std::unique_ptr<SourceCleanup> cleanup_;
  int searchMode_ = 0;
  bool performing_ = false;
  bool exitWaiting_ = false;

  StatusBar* statusBar_;
  RunScreen* runScreen_;
  RunMonitor monitor_;
  Wizard* wizard_;
  ResultsBrowser* browser_;
  MainMenu* menu_;
  std::unique_ptr<frmBlock> keywordDialog_;
  std::unique_ptr<ReportCommands> reports_;
};

}  // namespace quilmar

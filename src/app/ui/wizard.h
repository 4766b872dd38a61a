/// The four pages that lead up to a run, and the moves between them.
#pragma once

#include <QWidget>

#include "app/recent_files.h"
#include "core/services.h"
#include "engine/preprocess.h"

class QLabel;
class QPushButton;

namespace quilmar {

class clsTabLite;
class FilesPage;
class IncludePage;
class LevelPage;
class SwitchesPage;

class Wizard : public QWidget {
  Q_OBJECT

 public:
  enum class Page { Level, Include, Files, Switches };

  /// `observer` follows the pre-processing.
  Wizard(const Services& services, RecentFiles& recent, RunObserver& observer,
         QWidget* parent = nullptr);

  Page CurrentPage() const;
  LevelPage& Levels() const { return *levelPage_; }
  FilesPage& Files() const { return *filesPage_; }

  void cmdNext_Click();
  void cmdPrevious_Click();

 signals:
  void PageChanged();
  /// The user may need the File menu to go on.
  void FileMenuWanted();
  void RunRequested(const quilmar::RunPlan& plan);
  void TrimRequested(const quilmar::RunPlan& plan);
  void ExitRequested();

 protected:
  /// The wizard's own focus is that of Next.
  void focusInEvent(QFocusEvent* event) override;

 private:
  void AddTitleAndPicture();
  void AddPages(RecentFiles& recent);
  void AddButtons();

  void MoveTo(Page page);
  void tb_TabSelect();
  void ShowProjectCaption();

  void AskForFiles();
  void PreProcess();
  void Go();

  Services services_;
  RunObserver& observer_;
  /// From the pre-processing of the selected files.
  RunPlan plan_;
  /// The last Next found no files, and the dialog that it offered was cancelled.
  bool dialogDeclined_ = false;

  clsTabLite* tb_;
  QLabel* pageCaption_ = nullptr;
  LevelPage* levelPage_ = nullptr;
  IncludePage* includePage_ = nullptr;
  FilesPage* filesPage_ = nullptr;
  SwitchesPage* switchesPage_ = nullptr;
  QPushButton* cmdPrevious_ = nullptr;
  QPushButton* cmdNext_ = nullptr;
};

}  // namespace quilmar

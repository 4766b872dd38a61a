/// The results screen: toolbar, three panels and their pop-up menus.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "browser/browser_settings.h"
#include "browser/clean_files.h"
#include "browser/commands.h"
#include "browser/snapshot.h"
#include "browser/ui/browser_menus.h"
#include "core/services.h"

namespace quilmar {

class BrowserToolbar;
class CleanView;
class CrossReferenceView;
class LayoutArea;
class ReferencePanel;
class SelectionPanel;
class SourceLineView;
class SourcePanel;
struct Panels;

/// Reads its own keys of the settings file when it is made. It only reads a run's tables; what
/// writes reports or changes files is asked for with a signal and works from `Snapshot()`.
class ResultsBrowser : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsBrowser(const Services& services, QWidget* parent = nullptr);
  ~ResultsBrowser() override;

  /// Shows a run's first category. `tables` must stay until `CleanUp`. `projectFile` is the project
  /// file's name in UTF-8, or empty when files were added one by one.
  void GotoPhase2(const RunTables& tables, const std::string& projectFile);

  /// Stores the layout and the view options, and lets go of the tables. Call it while the browser
  /// still has the size that the user gave it. Does nothing outside the results phase.
  void CleanUp();

  /// Stores the keys that are written when the program ends.
  void SaveOnExit();

  /// Names the language, in 8-bit text, that the element list's pop-up menu adds entries to.
  void ShowLanguage(const std::string& language) const;

  BrowserSnapshot Snapshot() const;

  /// Screens the list again, after definitions were marked as removed.
  void Rescreen();

  /// Turns the results phase into the clean-file phase, which lasts until `CleanUp`.
  void ShowCleanPhase(std::vector<CleanFile> files);
  /// Takes a file that has been cleaned out of the file combo and goes on to the first one left.
  void DropCleanFile(ModuleIndex module);

  // For the menu bar. The browser shows and hides them as its phase begins and ends.
  QAction* CreateReportAction() const { return menus_.CreateReport; }
  QAction* AutoSelectAction() const { return menus_.AutoSelect; }
  QAction* FontsAction() const { return menus_.Fonts; }
  QAction* LoadFileAction() const { return menus_.LoadFile; }
  QMenu* PanelsMenu() const { return menus_.Panels; }

  // Two modes that no command switches on, and that `CleanUp` ends.

  /// The next view to be built shows the listing without its selectors, and lists no names.
  bool ListingMode = false;
  /// A grid row stands for a form's control, whose designer text the source view shows.
  bool ControlsView = false;

 signals:
  void StatusChanged(const QString& text);

  void CreateReportRequested();
  void GridReportRequested();
  void GridCopyRequested(quilmar::CopyTarget target);
  void RoutineCopyRequested(quilmar::CopyTarget target);

  void RemoveFromFileRequested();
  /// The list's first entry has been made current.
  void RemoveAllRequested();
  void CleanFileRequested(const quilmar::CleanRequest& request);

  /// `entry` is the current entry's 8-bit text, or empty when there is none.
  void TreatEntryRequested(quilmar::Treatment treatment, const std::string& entry);

 private:
  void ConnectPanels();
  Panels AllPanels() const;
  Criteria Choices() const;
  void ShowView();
  void CloseView();
  void Arrange();
  void OnScreened(const QString& caption, bool removable);
  void FollowRow(int itemData);

  // In results_browser_menus.cpp.
  void ConnectMenuBar();
  void ConnectListPopup();
  void ConnectGridPopup();
  void ConnectSourcePopup();
  void ConnectPanelItem(QAction* item, bool& hidden);
  void ApplyAutoSelect();
  void ChooseFont();
  void ApplyFont();
  std::optional<ModuleIndex> ModuleInView() const;
  void EditModule(std::optional<ModuleIndex> module);

  Services services_;
  BrowserSettings settings_;
  BrowserMenus menus_;
  BrowserToolbar* toolbar_;
  LayoutArea* layoutArea_;
  SelectionPanel* selectionPanel_;
  ReferencePanel* referencePanel_;
  SourcePanel* sourcePanel_;

  /// Null outside the results phase.
  const RunTables* tables_ = nullptr;
  std::string projectFile_;

  // During the results phase, exactly one of these makes the panels work together.
  std::unique_ptr<CrossReferenceView> crossReference_;
  std::unique_ptr<SourceLineView> sourceLine_;
  std::unique_ptr<CleanView> clean_;
};

}  // namespace quilmar

/*
 * Runs the results screen by building one view object at a time over three shared panels.
 * `GotoPhase2` takes a run's tables and builds a view, the toolbar can swap it for the other kind,
 * `ShowCleanPhase` replaces it with the clean-file view, and `CleanUp` ends the phase. Every
 * change of view passes through `CloseView`, which empties the panels before the next view fills
 * them. The tables are borrowed, so they have to outlive the view. Changes to which panels are
 * hidden go through `settings_.Panels` and then `Arrange`, which brings layout, menu ticks and
 * zoom button into line.
 */
#include "browser/ui/results_browser.h"

#include <algorithm>
#include <utility>

#include <QMenu>
#include <QVBoxLayout>

#include "browser/source_lines.h"
#include "browser/ui/browser_toolbar.h"
#include "browser/ui/clean_view.h"
#include "browser/ui/cross_reference_view.h"
#include "browser/ui/element_list.h"
#include "browser/ui/find_box.h"
#include "browser/ui/layout_area.h"
#include "browser/ui/plain_find.h"
#include "browser/ui/reference_grid.h"
#include "browser/ui/source_line_view.h"
#include "core/ui/buffer_view.h"

namespace quilmar {

// The reference panel keeps references to `settings_` and to the selection panel's list, so both
// must be initialised before it. Members are set up in the order of their declaration in the
// class, which therefore matters here.
ResultsBrowser::ResultsBrowser(const Services& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      settings_(BrowserSettings::Read(services.Ini)),
      menus_(*this),
      toolbar_(new BrowserToolbar(this)),
      layoutArea_(new LayoutArea(services.Ini, settings_.Panels, this)),
      selectionPanel_(new SelectionPanel(layoutArea_)),
      referencePanel_(
          new ReferencePanel(settings_, selectionPanel_->List(), services.User, layoutArea_)),
      sourcePanel_(new SourcePanel(layoutArea_)) {
  layoutArea_->SetPanels(*selectionPanel_, *referencePanel_, *sourcePanel_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(toolbar_);
  column->addWidget(layoutArea_, 1);

  ConnectPanels();
  ConnectMenuBar();
  ConnectListPopup();
  ConnectGridPopup();
  ConnectSourcePopup();
  ApplyAutoSelect();
  ApplyFont();
}

// The panels refer to the settings, so they go first.
ResultsBrowser::~ResultsBrowser() {
  // The view objects work on the panels, so they are destroyed before the panels are. Left to the
  // members' own destruction, they would outlive them.
  CloseView();
  delete layoutArea_;
}

// `tables_` is set before `ShowView`, which dereferences it. Each run starts in the element view,
// whatever the last one ended with.
void ResultsBrowser::GotoPhase2(const RunTables& tables, const std::string& projectFile) {
  tables_ = &tables;
  projectFile_ = projectFile;
  settings_.Panels.ElementView = true;
  menus_.ShowInMenuBar(true);
  ShowView();
  // Sent last, because building the view can send status texts of its own, such as the caption
  // from `OnScreened`.
  emit StatusChanged(
      "Set parameters for the report you wish to generate. Right-click lists for context menus");
}

void ResultsBrowser::CleanUp() {
  if (tables_ == nullptr) return;
  settings_.StoreView(services_.Ini);
  // `CloseView` rebuilds the grid's columns from this width, so the minimum has to be in place
  // before it.
  settings_.ColWidth3 = std::max(settings_.ColWidth3, MinColWidth3);

  CloseView();
  menus_.ShowInMenuBar(false);
  // Cleared after the view objects are gone, as they were given the tables by reference. Null also
  // makes a second `CleanUp` return at once.
  tables_ = nullptr;
  ListingMode = ControlsView = false;
}

void ResultsBrowser::SaveOnExit() { settings_.StoreOnExit(services_.Ini); }

BrowserSnapshot ResultsBrowser::Snapshot() const {
  BrowserSnapshot snapshot{.Criteria = Choices(),
                           .Options = settings_.Grid,
                           .ProjectFile = projectFile_,
                           .ListCaption = toolbar_->Caption().toStdString(),
                           .ViewText = referencePanel_->ViewText(),
                           .Grid = referencePanel_->Grid().Grid()};
  // In the other views the entries stand for no elements, and the lines may not be the listing's.
  if (crossReference_) {
    snapshot.Entries = selectionPanel_->List().Entries();
    snapshot.CurrentEntry = selectionPanel_->List().ListIndex();
  }
  const BufferView& source = sourcePanel_->View();
  // Compares addresses, not text: the source view may be showing other lines, such as a control's,
  // whose index would mean nothing in the listing.
  if (tables_ != nullptr && &source.Content() == &tables_->Listing) {
    snapshot.SourceLine = source.ListIndex();
  }
  return snapshot;
}

void ResultsBrowser::Rescreen() {
  if (crossReference_) crossReference_->Screen();
}

void ResultsBrowser::ShowCleanPhase(std::vector<CleanFile> files) {
  if (tables_ == nullptr) return;
  // Has to come before the toolbar is set up below, since it shows the report button again and
  // clears the caption.
  CloseView();
  settings_.Panels.ElementView = true;
  clean_ = std::make_unique<CleanView>(*tables_, std::move(files), AllPanels(), services_.User);
  connect(clean_.get(), &CleanView::CleanRequested, this, &ResultsBrowser::CleanFileRequested);
  Arrange();
  toolbar_->ShowReportButton(false);
  toolbar_->SetCaption(
      "Press the Clean File button to remove the unreferenced definitions from the current file");
  emit StatusChanged("Remove any list items that you don't want removed from the file. ");
}

void ResultsBrowser::DropCleanFile(ModuleIndex module) {
  if (clean_) clean_->Drop(module);
}

void ResultsBrowser::ConnectPanels() {
  connect(toolbar_, &BrowserToolbar::ReportClicked, this, [this] {
    selectionPanel_->Find().Begin();
    emit CreateReportRequested();
  });
  // The choice is flipped even outside the results phase, but a view is built only when there are
  // tables to show.
  connect(toolbar_, &BrowserToolbar::ViewToggled, this, [this] {
    settings_.Panels.ElementView = !settings_.Panels.ElementView;
    if (tables_ != nullptr) ShowView();
  });
  connect(&selectionPanel_->Find(), &FindBox::KeyTyped, this, [this](char key) {
    const QString status = PlainFind(key, AllPanels(), settings_.Panels.ElementView);
    if (!status.isEmpty()) emit StatusChanged(status);
  });
  // Zooming overwrites both flags, so panels that were hidden one by one come back together on
  // zooming out.
  connect(referencePanel_, &ReferencePanel::ZoomChanged, this, [this](bool zoomIn) {
    settings_.Panels.HidePanel1 = settings_.Panels.HidePanel3 = zoomIn;
    Arrange();
  });
  connect(&referencePanel_->Grid(), &ReferenceGrid::Selection, this, &ResultsBrowser::FollowRow);
  connect(sourcePanel_, &SourcePanel::ModuleChosen, &selectionPanel_->Find(), &FindBox::Begin);
}

Panels ResultsBrowser::AllPanels() const {
  return {*selectionPanel_, *referencePanel_, *sourcePanel_};
}

// The clean view supplies just its module, and the source-line view leaves the scope without one.
// Other criteria keep their defaults.
Criteria ResultsBrowser::Choices() const {
  if (crossReference_) return crossReference_->Choices();
  return {.Scope = {.SelModule = clean_ ? clean_->Module() : std::nullopt}};
}

void ResultsBrowser::ShowView() {
  // The old view goes before the panels are opened again, so two views never share them.
  CloseView();
  selectionPanel_->Open(*tables_);
  sourcePanel_->Open(*tables_);
  sourcePanel_->SetListingMode(ListingMode);
  Arrange();
  if (!settings_.Panels.ElementView) {
    if (ListingMode) sourcePanel_->OpenLines(LineTexts(*tables_));
    selectionPanel_->SetCaption(ListingMode ? "Locations:" : "Also in:");
    sourceLine_ = std::make_unique<SourceLineView>(*tables_, AllPanels(), services_.User);
    return;
  }
  crossReference_ = std::make_unique<CrossReferenceView>(*tables_, projectFile_, AllPanels());
  // Connected before the first `Screen`, so that its caption and menu changes are not missed.
  connect(crossReference_.get(), &CrossReferenceView::Screened, this, &ResultsBrowser::OnScreened);
  connect(crossReference_.get(), &CrossReferenceView::ElementShown, this,
          [this] { emit StatusChanged({}); });
  if (!ListingMode) crossReference_->Screen();
}

/// Leaves the panels empty and as designed, with nothing in them that refers to the tables.
void ResultsBrowser::CloseView() {
  // Resetting an empty pointer does nothing, so this also works when no view is open. The views go
  // before the panels are emptied, so none is left working with a cleared list.
  crossReference_.reset();
  sourceLine_.reset();
  clean_.reset();
  selectionPanel_->List().SetEntries({});
  selectionPanel_->SetCaption({});
  referencePanel_->Reset();
  sourcePanel_->Close();
  toolbar_->ShowReportButton(true);
  toolbar_->SetCaption({});
  // These items depend on what has been screened and stay hidden until `OnScreened` shows them
  // again.
  for (QAction* item : {menus_.LoadFile, menus_.RemoveFromFile, menus_.RemoveAll}) {
    item->setVisible(false);
  }
}

// Whatever hid or showed a panel, the menu's ticks and the zoom button say what is on show.
void ResultsBrowser::Arrange() {
  layoutArea_->Arrange();
  referencePanel_->FitLineColumn();
  referencePanel_->ShowZoom();
  const PanelState shown = Shown(settings_.Panels);
  menus_.SelectionCriteria->setChecked(!shown.HidePanel1);
  menus_.SourceListing->setChecked(!shown.HidePanel3);
}

// Decides which removal items fit the new list. For a removable list with no module chosen,
// `RemoveFromFile` appears while `LoadFile` and `RemoveAll` stay hidden. `RemoveAll` also needs a
// scope that is wider than one routine.
void ResultsBrowser::OnScreened(const QString& caption, bool removable) {
  const Scope scope = Choices().Scope;
  menus_.LoadFile->setVisible(scope.SelModule.has_value());
  menus_.RemoveFromFile->setVisible(removable);
  menus_.RemoveAll->setVisible(removable && scope.SelModule && !scope.RoutineOnly());
  toolbar_->SetCaption(caption);
  emit StatusChanged(caption);
}

// Usually `itemData` is a line to go to, and a negative value leaves the source view where it is.
// With `ControlsView` set, it is passed on with the current row's trimmed text to find the
// control's lines. A source-line view is not followed here.
void ResultsBrowser::FollowRow(int itemData) {
  if (ControlsView) {
    const clsFlexGrid& grid = referencePanel_->Grid().Grid();
    const std::string control(TrimRight(grid.List(grid.ListIndex().value_or(0))));
    sourcePanel_->OpenLines(ControlLines(*tables_, itemData, control));
  } else if (!sourceLine_ && itemData >= 0) {
    sourcePanel_->GoToLine(itemData);
  }
}

}  // namespace quilmar

// What the browser's menu items do.

#include <QMenu>

#include "browser/ui/element_list.h"
#include "browser/ui/find_box.h"
#include "browser/ui/panels.h"
#include "browser/ui/reference_grid.h"
#include "browser/ui/results_browser.h"
#include "core/editor.h"
#include "core/ui/buffer_view.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/fonts.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

// `triggered` comes from the user's click and not from `setChecked`, so code may set ticks without
// running a handler. The item is also the connection's context, so the connection ends with it.
template <typename Handler>
void OnItem(QAction* item, Handler handler) {
  QObject::connect(item, &QAction::triggered, item, handler);
}

/// For items that stand in the order of an enumeration.
template <typename Enum, std::size_t Count, typename Handler>
void OnItems(const std::array<QAction*, Count>& items, Handler handler) {
  // The place in the array becomes the enumerator, which requires values that count up from 0. For
  // `GridOption`, item 2 passes `RoutineTypes`. Each connection holds its own copy of `handler`,
  // since this function returns long before a click.
  for (std::size_t index = 0; index < Count; ++index) {
    OnItem(items[index], [handler, index] { handler(static_cast<Enum>(index)); });
  }
}

/// `handler` gets the place in the viewport, and says whether the menu is to open.
template <typename Handler>
void OnPopup(QAbstractScrollArea& view, QMenu* menu, Handler handler) {
  // Qt raises this signal only for widgets whose context menu policy is `CustomContextMenu`. The
  // handler runs before the menu opens, so it can still adapt the items to the place clicked.
  QObject::connect(&view, &QWidget::customContextMenuRequested, menu,
                   [&view, menu, handler](QPoint place) {
                     if (handler(place)) menu->popup(view.viewport()->mapToGlobal(place));
                   });
}

}  // namespace

void ResultsBrowser::ConnectMenuBar() {
  OnItem(menus_.CreateReport, [this] { emit CreateReportRequested(); });
  OnItem(menus_.Fonts, [this] { ChooseFont(); });
  // The choices are asked for at the click, so the item follows whatever file is selected by then.
  OnItem(menus_.LoadFile, [this] { EditModule(Choices().Scope.SelModule); });
  OnItem(menus_.AutoSelect, [this] {
    settings_.ExtendedSearch = !settings_.ExtendedSearch;
    ApplyAutoSelect();
  });
  // The flags are passed by reference and kept in the connections; they live in `settings_`, as
  // long as the browser does.
  ConnectPanelItem(menus_.SelectionCriteria, settings_.Panels.HidePanel1);
  ConnectPanelItem(menus_.SourceListing, settings_.Panels.HidePanel3);
}

void ResultsBrowser::ConnectListPopup() {
  ElementList* list = &selectionPanel_->List();
  OnPopup(*list, menus_.ListPopup, [this](QPoint) { return !ListingMode; });
  OnItems<Treatment>(menus_.TreatAs, [this, list](Treatment treatment) {
    // The text is copied, so it stays valid for the receivers even if the list changes while they
    // work. Without a current entry it is empty.
    const std::string entry = list->Current() != nullptr ? list->Current()->Text : "";
    emit TreatEntryRequested(treatment, entry);
  });
  OnItem(menus_.RemoveFromList, [list] { list->RemoveCurrent(); });
  OnItem(menus_.RemoveFromFile, [this] { emit RemoveFromFileRequested(); });
  OnItem(menus_.RemoveAll, [this, list] {
    list->Choose(0);
    emit RemoveAllRequested();
  });
  OnItem(menus_.QuickReport, [this] { emit GridReportRequested(); });
}

void ResultsBrowser::ConnectGridPopup() {
  ReferenceGrid* grid = &referencePanel_->Grid();
  OnPopup(*grid, menus_.GridPopup, [this, grid](QPoint place) {
    // `columnAt` gives -1 beyond the last column, which counts as not mergeable and hides the
    // item.
    const int column = grid->columnAt(place.x());
    const bool merges = column == ModuleColumn || column == RoutineColumn;
    // The column is remembered in the item, because the pointer will have moved by the time the
    // item is clicked. `ToggleMerge` gets it from there.
    menus_.Merge->setData(column);
    menus_.Merge->setVisible(merges);
    menus_.Merge->setChecked(merges && grid->Grid().MergeCol(column));
    return true;
  });
  OnItem(menus_.Edit, [this] { EditModule(ModuleInView()); });
  OnItems<CopyTarget>(menus_.CopyGrid,
                      [this](CopyTarget target) { emit GridCopyRequested(target); });
  OnItem(menus_.FormattedListing, [this] { emit GridReportRequested(); });
  OnItems<GridOption>(menus_.Options, [this](GridOption option) {
    referencePanel_->Toggle(option);
    // The ticks are taken from the settings, so they stay right even when `Toggle` returns without
    // changing anything.
    menus_.TickOptions(settings_.Grid);
  });
  OnItem(menus_.Merge, [this] { referencePanel_->ToggleMerge(menus_.Merge->data().toInt()); });
  OnItem(menus_.CollapseAll, [grid] { grid->CollapseAll(); });
  menus_.TickOptions(settings_.Grid);
}

void ResultsBrowser::ConnectSourcePopup() {
  OnPopup(sourcePanel_->View(), menus_.SourcePopup, [](QPoint) { return true; });
  OnItems<CopyTarget>(menus_.CopyRoutine,
                      [this](CopyTarget target) { emit RoutineCopyRequested(target); });
}

// `hidden` must outlive the connection, which changes it at each click. `Arrange` then sets the
// tick from the panels' state, replacing the one that a checkable item gives itself. After zooming
// in, one click turns only this panel's flag back to false.
void ResultsBrowser::ConnectPanelItem(QAction* item, bool& hidden) {
  OnItem(item, [this, &hidden] {
    hidden = !hidden;
    Arrange();
  });
}

// Brings the tick, both find boxes and the tooltip into line with the setting. It is called at
// start-up as well as after each toggle.
void ResultsBrowser::ApplyAutoSelect() {
  const bool on = settings_.ExtendedSearch;
  menus_.AutoSelect->setChecked(on);
  selectionPanel_->Find().Search().AutoSelect = on;
  referencePanel_->Item().Search().AutoSelect = on;
  selectionPanel_->Find().setToolTip(on ? "Extended Search option is active"
                                        : "Type prefix to find below an press ENTER");
}

void ResultsBrowser::ShowLanguage(const std::string& language) const {
  menus_.ListPopup->setTitle("Extend " + FromAnsi(language));
}

void ResultsBrowser::ChooseFont() {
  const auto chosen = ShowFontDialog({.Font = ToFontSpec(selectionPanel_->List().font())}, this);
  // Cancelling leaves the font, the widths and the settings file untouched.
  if (!chosen) return;
  settings_.Font = chosen->Font;
  ApplyFont();
  // Done once the grid has its new font. It also replaces widths with the standard ones, keeping
  // the line column's stored width.
  referencePanel_->ResetWidths();
  StoreFont(services_.Ini, chosen->Font);
}

void ResultsBrowser::ApplyFont() {
  // With no font in the settings, the panels keep the one they were made with.
  if (!settings_.Font) return;
  const QFont font = ToQFont(*settings_.Font);
  selectionPanel_->List().setFont(font);
  referencePanel_->Grid().setFont(font);
  sourcePanel_->View().setFont(font);
}

/// The chosen file, else that of the grid's current row.
std::optional<ModuleIndex> ResultsBrowser::ModuleInView() const {
  const std::optional<ModuleIndex> chosen = Choices().Scope.SelModule;
  const clsFlexGrid& grid = referencePanel_->Grid().Grid();
  const std::optional<int> row = grid.ListIndex();
  // The row is a fallback for the cross-reference view, where its item data is a listing line that
  // belongs to a module. In other views the result is just the chosen file, which may be none.
  if (chosen || !row || !crossReference_) return chosen;
  return tables_->ModuleOf(grid.ItemData(*row));
}

void ResultsBrowser::EditModule(std::optional<ModuleIndex> module) {
  // The tables are touched only when there is a module, so calling this with none does nothing,
  // even outside the results phase.
  if (module) EditFile(services_, tables_->FilePaths[*module]);
}

}  // namespace quilmar

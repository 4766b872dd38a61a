/*
 * Builds the browser's menu items and keeps pointers to them. The constructor's initialisers make
 * the menu bar's items and the empty pop-ups; the three fill methods then add the pop-ups' items,
 * and last the menu bar's items are hidden until `ShowInMenuBar` is told to show them. Small
 * helpers create or adjust an item and return it, so that calls can be nested. Qt's parent links
 * own everything, so the pointers are valid only while `owner` lives.
 */
#include "browser/ui/browser_menus.h"

#include <QAction>
#include <QMenu>

namespace quilmar {
namespace {

QMenu* NewMenu(QWidget& owner, const char* name, const char* title = "") {
  auto* menu = new QMenu(title, &owner);
  menu->setObjectName(name);
  return menu;
}

QAction* NewItem(QWidget& owner, const char* name, const char* text) {
  auto* item = new QAction(text, &owner);
  item->setObjectName(name);
  return item;
}

// `addMenu` takes no ownership of a menu, so the parent is already given as owner when the submenu
// is made.
QMenu& AddMenu(QMenu& parent, const char* name, const char* title) {
  QMenu* menu = NewMenu(parent, name, title);
  parent.addMenu(menu);
  return *menu;
}

QAction* AddItem(QMenu& menu, const char* name, const char* text) {
  QAction* item = NewItem(menu, name, text);
  menu.addAction(item);
  return item;
}

QAction* Checkable(QAction* item) {
  item->setCheckable(true);
  return item;
}

QAction* Hidden(QAction* item) {
  item->setVisible(false);
  return item;
}

}  // namespace

// Members are initialised in the order they are declared, so `Panels` has to stay declared ahead
// of the two items that are added to it.
BrowserMenus::BrowserMenus(QWidget& owner)
    : CreateReport(NewItem(owner, "mnuPref", "&Create Report")),
      AutoSelect(Checkable(NewItem(owner, "mnuExtend", "&Auto-select"))),
      Fonts(NewItem(owner, "mnuFonts", "&Fonts")),
      LoadFile(NewItem(owner, "mnuLoadFile", "&Load Current File")),
      Panels(NewMenu(owner, "mnuPanels", "&Panels")),
      SelectionCriteria(Checkable(AddItem(*Panels, "mnuP(0)", "Selection &Criteria"))),
      SourceListing(Checkable(AddItem(*Panels, "mnuP(1)", "&Source Listing"))),
      ListPopup(NewMenu(owner, "mnuAddKey", "Add Language Option")),
      GridPopup(NewMenu(owner, "mnuList5")),
      SourcePopup(NewMenu(owner, "mnuList6")) {
  FillListPopup();
  FillGridPopup();
  FillSourcePopup();
  ShowInMenuBar(false);
}

void BrowserMenus::ShowInMenuBar(bool shown) const {
  // A submenu is shown or hidden through its `menuAction`, the item that stands for it in the menu
  // above.
  for (QAction* item : {CreateReport, AutoSelect, Fonts, Panels->menuAction()}) {
    item->setVisible(shown);
  }
  // This one waits for a file to be chosen.
  LoadFile->setVisible(false);
}

void BrowserMenus::TickOptions(const GridOptions& options) const {
  Options[0]->setChecked(options.Compress);
  Options[1]->setChecked(options.Enhance);
  Options[2]->setChecked(options.EnhanceRoutine);
  // Routine types can only be switched along with routine names. The item keeps its tick while it
  // is disabled.
  Options[2]->setEnabled(options.Enhance);
  Options[3]->setChecked(options.EnhanceName);
}

void BrowserMenus::FillListPopup() {
  QMenu& treat = AddMenu(*ListPopup, "mnuTreat", "Treat Selected Entry As:");
  TreatAs = {AddItem(treat, "mnuD(0)", "Language &Keyword"),
             AddItem(treat, "mnuD(1)", "An &Object"),
             AddItem(treat, "mnuD(2)", "Something to &ignore")};
  RemoveFromList = AddItem(*ListPopup, "mnuRemove", "&Remove from list");
  RemoveFromFile = Hidden(AddItem(*ListPopup, "mnuRemoveFromFile", "Remove from &File"));
  RemoveAll = Hidden(AddItem(*ListPopup, "mnuremoveAllFromFile", "Remove &all entries from file"));
  QuickReport = AddItem(*ListPopup, "mnuQuick", "&Quick Report");
}

void BrowserMenus::FillGridPopup() {
  Edit = AddItem(*GridPopup, "mnueditFile", "&Edit File");

  QMenu& list = AddMenu(*GridPopup, "mnuList5p", "&List");
  // The hidden items still take their places in the array, so that each target finds its own item
  // by index.
  CopyGrid = {AddItem(list, "mnuL5(0)", "Make &Text Copy"),
              Hidden(AddItem(list, "mnuL5(1)", "&Copy to Clipboard")),
              Hidden(AddItem(list, "mnuL5(2)", "&Append to ClipBoard"))};
  FormattedListing = AddItem(list, "mnuL5(3)", "&Formatted Listing");

  QMenu& options = AddMenu(*GridPopup, "mnuEnhance", "&Options");
  Hidden(options.menuAction());
  // `TickOptions` addresses these by position, so the order here and the order there must change
  // together.
  Options = {Checkable(AddItem(options, "mnuEnhance(0)", "&Routine offsets")),
             Checkable(AddItem(options, "mnuEnhance(1)", "Routine &Names")),
             Checkable(AddItem(options, "mnuEnhance(2)", "Routine &Types")),
             Checkable(AddItem(options, "mnuEnhance(3)", "&Module Name"))};
  // Kept outside the array, so `TickOptions` leaves its tick alone.
  Merge = Checkable(AddItem(options, "mnuEnhance(4)", "&Merge"));

  CollapseAll = AddItem(*GridPopup, "mnuCollapse", "&Collapse All");
}

void BrowserMenus::FillSourcePopup() {
  QMenu& copy = AddMenu(*SourcePopup, "mnul6", "Copy &Routine");
  CopyRoutine = {AddItem(copy, "mnul6c(0)", "to &text file"),
                 AddItem(copy, "mnul6c(1)", "to &clipboard")};
}

}  // namespace quilmar

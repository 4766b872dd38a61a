/// The browser's items for the menu bar and its three pop-up menus.
#pragma once

#include <array>

#include "browser/grid_rows.h"

class QAction;
class QMenu;
class QWidget;

namespace quilmar {

/// Only the items and their looks; the browser connects them to what they do.
struct BrowserMenus {
  /// All menus and items belong to `owner`.
  explicit BrowserMenus(QWidget& owner);

  /// Shows or hides what goes into the menu bar.
  void ShowInMenuBar(bool shown) const;

  void TickOptions(const GridOptions& options) const;

  QAction* CreateReport;
  QAction* AutoSelect;
  QAction* Fonts;
  QAction* LoadFile;
  QMenu* Panels;
  QAction* SelectionCriteria;
  QAction* SourceListing;

  QMenu* ListPopup;
  /// By `Treatment`.
  std::array<QAction*, 3> TreatAs{};
  QAction* RemoveFromList = nullptr;
  QAction* RemoveFromFile = nullptr;
  QAction* RemoveAll = nullptr;
  QAction* QuickReport = nullptr;

  QMenu* GridPopup;
  QAction* Edit = nullptr;
  /// By `CopyTarget`.
  std::array<QAction*, 3> CopyGrid{};
  QAction* FormattedListing = nullptr;
  /// By `GridOption`.
  std::array<QAction*, 4> Options{};
  QAction* Merge = nullptr;
  QAction* CollapseAll = nullptr;

  QMenu* SourcePopup;
  /// By `CopyTarget`.
  std::array<QAction*, 2> CopyRoutine{};

 private:
  void FillListPopup();
  void FillGridPopup();
  void FillSourcePopup();
};

}  // namespace quilmar

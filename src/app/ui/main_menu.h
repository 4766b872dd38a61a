/// The main window's menu bar.
#pragma once

#include <vector>

#include <QMenuBar>

#include "app/recent_files.h"

namespace quilmar {

class ResultsBrowser;

/// It tells what was chosen and does none of it. The browser's items, which it only gives a place,
/// look after themselves.
class MainMenu : public QMenuBar {
  Q_OBJECT

 public:
  MainMenu(const RecentFiles& recent, const ResultsBrowser& browser, QWidget* parent = nullptr);

  /// Whether the items that fill the wizard's file list are there.
  void OfferFiles(bool offered);
  void DropDownFileMenu();

  /// Unticks "Stay On Top", with the signal that goes with it.
  void LeaveTop();
  bool StaysOnTop() const;

 signals:
  void OpenChosen();
  void FindChosen();
  void RecentFileChosen(int position);
  void ExitChosen();
  void StayOnTopToggled(bool on);
  void InternationalCharsChosen();
  void KeywordsChosen();
  void AboutChosen();

 private:
  void AddFileMenu(const ResultsBrowser& browser);
  void AddOptionsMenu(const ResultsBrowser& browser);
  template <typename Handler>
  QAction* AddItem(QMenu& menu, const QString& name, const QString& caption, Handler handler);
  void InsertWhileVisible(QAction* menu, QAction* before);
  void ShowRecentFiles();

  const RecentFiles& recent_;
  QMenu* mnuFile_ = nullptr;
  QAction* mnuOpen_ = nullptr;
  QAction* mnuFFind_ = nullptr;
  QAction* mnuOntop_ = nullptr;
  std::vector<QAction*> mnuRecentFiles_;
};

}  // namespace quilmar

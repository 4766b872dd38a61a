/// The wizard's third page: the files to process, and the ways in which they get there.
#pragma once

#include <vector>

#include <QWidget>

#include "app/file_list.h"
#include "app/recent_files.h"
#include "core/services.h"

class QListWidget;

namespace quilmar {

class FilesPage : public QWidget {
  Q_OBJECT

 public:
  FilesPage(const Services& services, RecentFiles& recent, QWidget* parent = nullptr);

  const FileList& Files() const { return files_; }

  /// What a run is to read: the selected files, after selecting all of them if none was.
  std::vector<Path> FilesToProcess();

  /// Adds files from the command line or from a drop.
  void LoadFileList(const std::vector<Path>& files);

  /// Asks for one project or source file.
  void SelectProject();
  /// Asks for the files that are to replace the list; a cancel keeps it.
  void mnuOpen_Click();
  void mnuRecentFiles_Click(int position);

 signals:
  /// The user picked files, so `ProjectFile` may be another.
  void FilesPicked();
  void VisualBasicFileClicked();
  void StatusChanged(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Choose(const Path& file);
  void OnAddFile();
  void SelectAllFiles();
  void RemoveSelectedFiles();

  std::vector<Path> SelectedFiles() const;
  void ShowFiles(const std::vector<Path>& selected);
  void ReportSelection();

  Services services_;
  RecentFiles& recent_;
  FileList files_;
  QListWidget* fileList_;
};

}  // namespace quilmar

/*
 * Keeps a file list and the list widget that shows it in step, row for row. Files come in from
 * dialogs, the recent files, drops or the command line; each way changes the file list first and
 * then rebuilds the widget. Rebuilding loses the selection, so whoever wants to keep it collects
 * the selected paths beforehand. Signals tell the owner about picked files and the number
 * selected.
 */
#include "app/ui/files_page.h"

#include <set>

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include "platform/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

std::vector<Path> LocalFilesOf(const QDropEvent& event) {
  std::vector<Path> files;
  for (const QUrl& url : event.mimeData()->urls()) {
    if (url.isLocalFile()) files.push_back(ToPath(url.toLocalFile()));
  }
  return files;
}

/// Never as a move, after which the file manager would delete what was dragged.
void AcceptAsCopy(QDropEvent& event) {
  event.setDropAction(Qt::CopyAction);
  event.accept();
}

}  // namespace

FilesPage::FilesPage(const Services& services, RecentFiles& recent, QWidget* parent)
    : QWidget(parent),
      services_(services),
      recent_(recent),
      files_(services.User),
      fileList_(Place<QListWidget>(*this, "List2", RectFromTwips(120, 0, 6015, 1860))) {
  setAcceptDrops(true);
  fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  fileList_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // An item view gets its mouse events through the viewport, so a filter on the list itself would
  // miss the releases.
  fileList_->viewport()->installEventFilter(this);
  connect(fileList_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
    if (IsVisualBasicFile(ToPath(item->text()))) emit VisualBasicFileClicked();
  });

  PlaceButton(*this, "Commandx(0)", RectFromTwips(120, 1920, 1980, 285), "&Add file",
              &FilesPage::OnAddFile);
  PlaceButton(*this, "Commandx(1)", RectFromTwips(2130, 1920, 1995, 285), "&Select All",
              &FilesPage::SelectAllFiles);
  PlaceButton(*this, "Commandx(2)", RectFromTwips(4155, 1920, 1980, 285), "&Remove",
              &FilesPage::RemoveSelectedFiles);
}

std::vector<Path> FilesPage::FilesToProcess() {
  if (!fileList_->selectionModel()->hasSelection()) {
    // Making a row current also changes the selection, so selectAll has to come second.
    fileList_->setCurrentRow(0);
    fileList_->selectAll();
  }
  return SelectedFiles();
}

void FilesPage::LoadFileList(const std::vector<Path>& files) {
  // Must come before the load, because SelectedFiles uses the widget's rows as indexes into the
  // file list, and the two would no longer match. Paths also stay valid when rows shift.
  const std::vector<Path> selected = SelectedFiles();
  files_.LoadFileList(files);
  ShowFiles(selected);
}

void FilesPage::SelectProject() {
  const std::vector<Path> chosen = services_.User.ShowOpenDialog(
      {.Title = "Select Project/File to Process", .Filter = "VBP (*.vbp)|*.vbp|All (*.*)|*.*"});
  if (!chosen.empty()) Choose(chosen.front());
}

void FilesPage::mnuOpen_Click() {
  const std::vector<Path> chosen = services_.User.ShowOpenDialog(
      {.Filter = "Project Files|*.vbp|Project Groups|*.vbg|All Files|*.*",
       .InitialDir = services_.ProgramFolder,
       .MultiSelect = true,
       .AcceptCaption = "O.K."});
  // The list may have taken the user a while to build.
  if (chosen.empty()) return;
  files_.Open(chosen);
  // A choice of several files replaces the list but leaves the recent files alone.
  if (chosen.size() == 1) recent_.AddMRU(chosen.front());
  ShowFiles({});
  emit FilesPicked();
}

void FilesPage::mnuRecentFiles_Click(int position) {
  // A copy, since choosing the file reorders the recent ones.
  const Path file = recent_.Files().at(position);
  if (FileExists(file)) {
    Choose(file);
  } else {
    services_.User.Message("File not found:" + file.string());
  }
}

bool FilesPage::eventFilter(QObject* watched, QEvent* event) {
  // Any button but the right one counts. The event is passed on in either case, so the list still
  // handles the click itself.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) {
    // Queued, because the list may still change its selection when it gets the event.
    QMetaObject::invokeMethod(this, &FilesPage::ReportSelection, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void FilesPage::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFilesOf(*event).empty()) AcceptAsCopy(*event);
}

// The paths are copied into the queued call now, since the event is gone by the time that call
// runs.
void FilesPage::dropEvent(QDropEvent* event) {
  AcceptAsCopy(*event);
  // Reading a project may bring up a message, which the dragging program should not wait for.
  QMetaObject::invokeMethod(
      this, [this, files = LocalFilesOf(*event)] { LoadFileList(files); }, Qt::QueuedConnection);
}

void FilesPage::Choose(const Path& file) {
  // A project starts with nothing selected, while another kind of file leaves the present
  // selection in place. It is read here because the next steps change the list.
  const std::vector<Path> selected = IsProjectFile(file) ? std::vector<Path>() : SelectedFiles();
  recent_.AddMRU(file);
  files_.Choose(file);
  ShowFiles(selected);
  emit FilesPicked();
}

void FilesPage::OnAddFile() {
  SelectProject();
  // This happens after a cancel as well. With nothing selected, FilesToProcess takes the whole
  // list.
  fileList_->clearSelection();
}

void FilesPage::SelectAllFiles() {
  if (fileList_->count() == 0) return;
  fileList_->selectAll();
  ReportSelection();
}

void FilesPage::RemoveSelectedFiles() {
  // Noted before the rebuild, which loses the scroll position. If row 5 was on top and 4 files
  // remain, the smaller of 5 and 3 brings the last file into view.
  const int firstShown = fileList_->indexAt({0, 0}).row();
  files_.Remove(SelectedFiles());
  ShowFiles({});
  fileList_->scrollToItem(fileList_->item(std::min(firstShown, fileList_->count() - 1)),
                          QAbstractItemView::PositionAtTop);
  // The count shown would otherwise still include the files that are gone.
  ReportSelection();
}

std::vector<Path> FilesPage::SelectedFiles() const {
  std::vector<Path> selected;
  for (int row = 0; row < fileList_->count(); ++row) {
    // Relies on ShowFiles having added one row per entry, in the same order.
    if (fileList_->item(row)->isSelected()) selected.push_back(files_.Entries()[row]);
  }
  return selected;
}

void FilesPage::ShowFiles(const std::vector<Path>& selected) {
  const std::set<Path> wanted(selected.begin(), selected.end());
  fileList_->clear();
  for (const Path& file : files_.Entries()) {
    // Passing the list to the constructor appends the item and gives the list ownership. An item
    // can be selected only once it is in a list, so setSelected follows.
    auto* item = new QListWidgetItem(FromPath(file), fileList_);
    if (wanted.contains(file)) item->setSelected(true);
  }
}

void FilesPage::ReportSelection() {
  emit StatusChanged(QString("%1 Files selected").arg(fileList_->selectedItems().size()));
}

}  // namespace quilmar

#include "platform/ui/qt_desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/command_words.h"
#include "platform/files.h"
#include "platform/ui/strings.h"

namespace quilmar {

// No shell comes between, and a full path cannot be taken for an option.
bool QtDesktop::StartEditor(const Path& editor, const Path& file) {
  const std::optional<std::vector<std::string>> words = CommandWords(editor.native());
  if (!words || words->empty()) return false;
  QStringList arguments;
  for (auto word = words->begin() + 1; word != words->end(); ++word) {
    arguments.push_back(FromPath(*word));
  }
  arguments.push_back(FromPath(FullPathName(file)));
  return QProcess::startDetached(FromPath(words->front()), arguments);
}

bool QtDesktop::OpenFolder(const Path& folder) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(FromPath(FullPathName(folder))));
}

std::string QtDesktop::ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void QtDesktop::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(FromUtf8(text));
}

bool QtDesktop::RecycleFile(const Path& path) {
  // Qt makes the trash folder but not the one above it, which a new account lacks.
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  const Path file = FullPathName(path);
  QString inTrash;
  if (!QFile::moveToTrash(FromPath(file), &inTrash)) return false;
  if (QFileInfo(inTrash).isAbsolute()) return true;

  // Where no trash can be had, Qt makes its folders "files" and "info" in the current folder, which
  // no desktop shows. The file goes back, so that the user is asked what to do without the trash.
  const QFileInfo moved(inTrash);
  if (RenameFile(ToPath(moved.absoluteFilePath()), file)) return false;
  QDir folder = moved.absoluteDir();
  folder.cdUp();
  QFile::remove(folder.filePath("info/" + moved.fileName() + ".trashinfo"));
  for (const char* made : {"files", "info"}) folder.rmdir(made);
  return false;
}

}  // namespace quilmar

#include "platform/ui/qt_desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/ui/strings.h"

namespace quilmar {

// No shell comes between, and a full path cannot be taken for an option.
bool QtDesktop::StartEditor(const Path& editor, const Path& file) {
  return QProcess::startDetached(FromPath(editor), {FromPath(FullPathName(file))});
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
  return QFile::moveToTrash(FromPath(FullPathName(path)));
}

}  // namespace quilmar

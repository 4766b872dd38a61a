/*
 * Every conversion goes by way of UTF-8: 8-bit text is recoded to or from it, and a path's native
 * bytes are read as UTF-8.
 */
#include "platform/ui/strings.h"

#include "platform/code_page.h"

namespace quilmar {

QString FromAnsi(std::string_view ansi) { return FromUtf8(AnsiToUtf8(ansi)); }

std::string ToAnsi(const QString& text) { return Utf8ToAnsi(text.toStdString()); }

QString FromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), std::ssize(utf8)); }

QString FromPath(const Path& path) { return FromUtf8(path.native()); }

Path ToPath(const QString& text) { return text.toStdString(); }

}  // namespace quilmar

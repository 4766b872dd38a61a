/// Between the program's texts and Qt's.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "platform/paths.h"

namespace quilmar {

QString FromAnsi(std::string_view ansi);

/// A character that the code page lacks becomes "?".
std::string ToAnsi(const QString& text);

QString FromUtf8(std::string_view utf8);

QString FromPath(const Path& path);
Path ToPath(const QString& text);

}  // namespace quilmar

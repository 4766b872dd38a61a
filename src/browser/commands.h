/// The variants of the commands that the browser's menus start and other folders carry out.
#pragma once

namespace quilmar {

/// Where a copy of the grid or of a routine goes.
enum class CopyTarget { TextFile, Clipboard, AppendToClipboard };

/// The items of "Treat Selected Entry As:".
enum class Treatment { Keyword, Object, Ignored };

}  // namespace quilmar

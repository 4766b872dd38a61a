/// What the program asks of the desktop around it.
#pragma once

#include <string>

#include "platform/paths.h"

namespace quilmar {

class Desktop {
 public:
  virtual ~Desktop() = default;

  /// Starts `editor` on `file` and does not wait for it; false when it did not start. `editor` is
  /// a program, or a program and options as a shell would split them.
  virtual bool StartEditor(const Path& editor, const Path& file) = 0;

  /// Shows `folder` in the file manager; false when no program could be started to show it.
  virtual bool OpenFolder(const Path& folder) = 0;

  /// The clipboard's text, in UTF-8.
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  /// Moves the file to the trash; false, with the file still in place, when that is not possible.
  virtual bool RecycleFile(const Path& path) = 0;
};

}  // namespace quilmar

/// The real desktop.
#pragma once

#include "platform/desktop.h"

namespace quilmar {

// Passes each request on to the user's system: the editor as a detached process, the rest mainly
// through Qt's desktop services.
class QtDesktop : public Desktop {
 public:
  bool StartEditor(const Path& editor, const Path& file) override;
  bool OpenFolder(const Path& folder) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  bool RecycleFile(const Path& path) override;
};

}  // namespace quilmar

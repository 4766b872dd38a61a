/// The real message, question and input boxes, and the file dialogs.
#pragma once

#include <QString>

#include "platform/prompts.h"

namespace quilmar {

/// Each box belongs to the window that the user is working in, and shows its text as it stands.
class QtPrompts : public Prompts {
 public:
  /// `title` is that of the message and question boxes.
  explicit QtPrompts(const std::string& title);

  void Message(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& initial) override;
  std::vector<Path> ShowOpenDialog(const OpenRequest& request) override;
  std::optional<Path> ShowSaveDialog(const OpenRequest& request) override;

 private:
  QString title_;
};

}  // namespace quilmar

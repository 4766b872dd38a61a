/*
 * Forwards each request to the wrapped `Prompts`, which must outlive this object, and adds the
 * place to messages alone.
 */
#include "engine/located_prompts.h"

#include "platform/paths.h"

namespace quilmar {

void LocatedPrompts::SetFile(const Path& file) { file_ = FileNameOf(file); }

void LocatedPrompts::Message(const std::string& text) {
  // The file name decides, so a line number set without a file adds nothing.
  if (file_.empty()) return user_.Message(text);
  user_.Message(file_ + ", line " + std::to_string(line_) + ": " + text);
}

bool LocatedPrompts::Confirm(const std::string& question) { return user_.Confirm(question); }

std::optional<std::string> LocatedPrompts::Input(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& initial) {
  return user_.Input(prompt, title, initial);
}

std::vector<Path> LocatedPrompts::ShowOpenDialog(const OpenRequest& request) {
  return user_.ShowOpenDialog(request);
}

std::optional<Path> LocatedPrompts::ShowSaveDialog(const OpenRequest& request) {
  return user_.ShowSaveDialog(request);
}

}  // namespace quilmar

/// Messages that say where in the sources they arise.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace quilmar {

/// Passes everything on to another `Prompts`, and puts the file and the line of the directive being
/// read before each message, so that the user can find what the message is about:
/// "Module1.bas, line 12: syntax error, token = '('". Questions and input boxes go on unchanged.
class LocatedPrompts : public Prompts {
 public:
  explicit LocatedPrompts(Prompts& user) : user_(user) {}

  /// The place that later messages name: the file, of which only the name is shown, and the line
  /// in it, counting from 1.
  void SetLocation(const Path& file, int lineNumber) {
    SetFile(file);
    SetLine(lineNumber);
  }
  void SetFile(const Path& file);
  /// Called for every line, so it only takes note.
  void SetLine(int lineNumber) { line_ = lineNumber; }

  void Message(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& initial) override;
  std::vector<Path> ShowOpenDialog(const OpenRequest& request) override;
  std::optional<Path> ShowSaveDialog(const OpenRequest& request) override;

 private:
  Prompts& user_;
  /// Empty until a location is set; the messages before that go on as they are.
  std::string file_;
  int line_ = 0;
};

}  // namespace quilmar

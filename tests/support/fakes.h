/// Stand-ins for the user, the desktop and the printer that record what they are asked.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/prompts.h"
#include "platform/text_metrics.h"

namespace quilmar {

/// Answers from its queues; once one is empty it says No, or cancels.
class FakePrompts : public Prompts {
 public:
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  std::vector<std::string> InputPrompts;
  std::vector<std::string> InputDefaults;
  std::vector<OpenRequest> OpenRequests;

  std::deque<bool> Answers;
  std::deque<std::optional<std::string>> Inputs;
  std::deque<std::vector<Path>> ChosenFiles;
  std::deque<std::optional<Path>> SaveNames;

  void Message(const std::string& text) override { Messages.push_back(text); }

  bool Confirm(const std::string& question) override {
    Questions.push_back(question);
    return Take(Answers);
  }

  std::optional<std::string> Input(const std::string& prompt, const std::string& /*title*/,
                                   const std::string& initial) override {
    InputPrompts.push_back(prompt);
    InputDefaults.push_back(initial);
    return Take(Inputs);
  }

  std::vector<Path> ShowOpenDialog(const OpenRequest& request) override {
    OpenRequests.push_back(request);
    return Take(ChosenFiles);
  }

  std::optional<Path> ShowSaveDialog(const OpenRequest& /*request*/) override {
    return Take(SaveNames);
  }

 private:
  template <typename Answer>
  static Answer Take(std::deque<Answer>& queue) {
    if (queue.empty()) return {};
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
  }
};

class FakeDesktop : public Desktop {
 public:
  struct TrashedFile {
    Path From;
    std::string Bytes;
  };

  std::vector<Path> Edited;
  std::vector<Path> OpenedFolders;
  std::string Clipboard;
  std::vector<TrashedFile> Trash;

  /// The only editor that starts.
  Path InstalledEditor = "/usr/bin/editor";
  bool HasTrash = true;
  /// Whether a file manager is installed.
  bool ShowsFolders = true;

  bool StartEditor(const Path& editor, const Path& file) override {
    if (editor != InstalledEditor) return false;
    Edited.push_back(file);
    return true;
  }

  bool OpenFolder(const Path& folder) override {
    if (ShowsFolders) OpenedFolders.push_back(folder);
    return ShowsFolders;
  }
  std::string ClipboardText() override { return Clipboard; }
  void SetClipboardText(const std::string& text) override { Clipboard = text; }
  bool RecycleFile(const Path& path) override;
};

/// For each point of its size, a font is 25 twips high and every character 12 wide.
class FakeMetrics : public TextMetrics {
 public:
  PageArea Area{.PrintWidth = 14400, .PrintHeight = 14400, .PaperWidth = 15000};

  PageArea Page() const override { return Area; }

  FontMeasure Measure(const FontSpec& font) const override {
    FontMeasure measure{.TextHeight = static_cast<int>(font.Size * 25)};
    measure.Widths.fill(font.Size * 12);
    return measure;
  }
};

}  // namespace quilmar

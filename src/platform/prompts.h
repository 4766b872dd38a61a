/// How the program's logic speaks to the user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace quilmar {

/// What an open or save dialog shows.
struct OpenRequest {
  std::string Title;
  /// Descriptions and patterns in turn, separated by "|".
  std::string Filter = "All (*.*)| *.*";
  /// The preselected pair of the filter, from 1.
  int FilterIndex = 1;
  Path InitialDir;
  Path FileName;
  bool MultiSelect = false;
  /// What a name that is typed without an extension gets, such as "pdf".
  std::string DefaultExt;
  /// Empty for the dialog's usual one.
  std::string AcceptCaption;
};

/// Modal boxes, titled with the product's name. All texts are UTF-8.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual void Message(const std::string& text) = 0;

  /// A Yes/No warning; true only for Yes.
  virtual bool Confirm(const std::string& question) = 0;

  /// An input box; nothing when it is cancelled.
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                           const std::string& initial) = 0;

  /// The chosen files; none when the dialog is cancelled.
  virtual std::vector<Path> ShowOpenDialog(const OpenRequest& request) = 0;

  /// The file to write, which the user has agreed to replace if it exists.
  virtual std::optional<Path> ShowSaveDialog(const OpenRequest& request) = 0;
};

/// Whether `path` is free, or else the user agrees to lose the file that is there.
bool MayReplace(const Path& path, Prompts& user);

}  // namespace quilmar

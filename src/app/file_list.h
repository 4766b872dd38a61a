/// The source files that the wizard offers for a run, and the projects they came from.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/project_file.h"
#include "platform/paths.h"
#include "platform/prompts.h"

namespace quilmar {

/// Lists each file once, however its path is spelled. A project or group file is never listed
/// itself: it stands for the files that it names.
class FileList {
 public:
  explicit FileList(Prompts& prompts) : prompts_(prompts) {}

  const std::vector<Path>& Entries() const { return entries_; }
  const ProjectInfo& Project() const { return project_; }

  /// The name of the project file that filled the list; empty when it was filled in any other way.
  const std::string& ProjectFile() const { return projectFile_; }

  /// Adds the files at the end.
  void LoadFileList(const std::vector<Path>& files);

  /// Takes in one file that the user picked: a project replaces the list, anything else joins it.
  void Choose(const Path& file);

  /// Replaces the list with the files that the user picked.
  void Open(const std::vector<Path>& files);

  void Remove(const std::vector<Path>& files);

 private:
  void Clear();
  std::vector<Path> SourceFilesOf(const Path& file);

  Prompts& prompts_;
  std::vector<Path> entries_;
  std::unordered_set<std::string> identities_;
  ProjectInfo project_;
  std::string projectFile_;
};

bool IsProjectFile(const Path& file);

/// Whether the name ends as those of Visual Basic's own files do.
bool IsVisualBasicFile(const Path& file);

/// Puts modules first, then classes, then the rest, each kind in the order it had.
void BasFilesOnTop(std::vector<Path>& files);

}  // namespace quilmar

/// Reads project (.vbp) and group (.vbg) files.
#pragma once

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/prompts.h"

namespace quilmar {

/// What project files say about a run besides its files. It gathers over all projects read; start
/// from a new one when a new project replaces the file list.
struct ProjectInfo {
  std::string StartupObject;
  std::vector<std::string> ProjectNames;
  /// Assignments of compile switches, each "name = value".
  std::vector<std::string> CondCompList;
  /// The files of projects that other programs use: ActiveX DLLs, EXEs and controls. What their
  /// exposed classes make public is called from outside the run.
  std::vector<Path> ComponentFiles;
};

/// The project's existing source files, in its own order and each once. The user is told about
/// those that are missing.
std::vector<Path> ReadProjectFile(const Path& path, ProjectInfo& info, Prompts& prompts);

/// The same for all projects of a group.
std::vector<Path> ReadGroupFile(const Path& path, ProjectInfo& info, Prompts& prompts);

}  // namespace quilmar

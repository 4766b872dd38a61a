/// The files that the command line names.
#pragma once

#include <string>
#include <vector>

#include "platform/paths.h"

namespace quilmar {

/// An argument that names a file is taken whole; any other is a list of paths separated by "," or
/// ";". What names no file is passed over.
std::vector<Path> FilesOnCommandLine(const std::vector<std::string>& arguments);

}  // namespace quilmar

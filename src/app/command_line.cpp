#include "app/command_line.h"

#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {
namespace {

void AddListedFiles(std::string_view list, std::vector<Path>& files) {
  while (!list.empty()) {
    const std::size_t separator = list.find_first_of(",;");
    const Path item = Trim(list.substr(0, separator));
    if (FileExists(item)) files.push_back(item);
    list.remove_prefix(separator == std::string_view::npos ? list.size() : separator + 1);
  }
}

}  // namespace

std::vector<Path> FilesOnCommandLine(const std::vector<std::string>& arguments) {
  std::vector<Path> files;
  for (const std::string& argument : arguments) {
    if (FileExists(argument)) {
      files.emplace_back(argument);
    } else {
      AddListedFiles(argument, files);
    }
  }
  return files;
}

}  // namespace quilmar

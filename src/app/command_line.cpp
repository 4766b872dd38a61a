/*
 * Tries each argument as a single file first, and splits it at commas and semicolons only when
 * that fails, so a path with a comma in it stays whole. Order and repeats are kept.
 */
#include "app/command_line.h"

#include "platform/fields.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quilmar {
namespace {

void AddListedFiles(std::string_view list, std::vector<Path>& files) {
  while (!list.empty()) {
    const Path item = Trim(TakeField(list, ",;"));
    if (FileExists(item)) files.push_back(item);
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

/*
 * Asks the user about replacing a file only when one exists there.
 */
#include "platform/prompts.h"

#include "platform/files.h"

namespace quilmar {

bool MayReplace(const Path& path, Prompts& user) {
  return !FileExists(path) ||
         user.Confirm("File " + path.string() + " already Exists.\r\nReplace it ?");
}

}  // namespace quilmar

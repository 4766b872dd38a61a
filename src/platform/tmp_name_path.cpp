/*
 * Reserves a name in the temporary folder by creating its file.
 */
#include "platform/tmp_name_path.h"

#include <cstdlib>
#include <system_error>

#include "platform/descriptor.h"

namespace quilmar {

Path TmpNamePath::GetTmpNamePath() const {
  std::error_code error;
  const Path folder = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::string name = (folder / (prefix_ + "XXXXXX")).string();
  // mkstemp writes the name it chose over the X's in place.
  const Descriptor file(mkstemp(name.data()));
  return file.IsOpen() ? name : "";
}

}  // namespace quilmar

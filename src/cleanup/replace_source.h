/// Gives a source file a new text so that, whatever fails and whenever the program is killed, the
/// file holds either all of the old text or all of the new.
#pragma once

#include <string_view>

#include "cleanup/file_operations.h"
#include "core/services.h"

namespace quilmar {

struct Replacement {
  Path File;
  /// What the new text was made from. A file that no longer holds it is not replaced.
  std::string_view OldBytes;
  std::string_view NewBytes;
};

/// The old version goes to the trash as "<name>.before-removal". False, after the user has been
/// told or has declined, when the file is as it was.
[[nodiscard]] bool ReplaceSource(const Replacement& replacement, FileOperations& files,
                                 const Services& services);

}  // namespace quilmar

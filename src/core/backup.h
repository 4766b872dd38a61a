/// Numbered backups beside a file: "a.bas.000" is the newest of at most five.
#pragma once

#include "platform/paths.h"
#include "platform/prompts.h"

namespace quilmar {

/// The name of one generation of the file's backups.
Path BackupName(const Path& path, int generation = 0);

/// Moves the older backups up by one and copies the file to generation 0. Nothing is deleted or
/// replaced without asking. False, after the user has been told or has declined, when no copy was
/// made.
[[nodiscard]] bool BackupFile(const Path& path, Prompts& user);

}  // namespace quilmar

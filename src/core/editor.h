/// Opening a file in the user's text editor.
#pragma once

#include "core/services.h"

namespace quilmar {

/// Starts the editor on a text or source file, and asks for one when none is set or it does not
/// start. Files of other kinds are passed over.
void EditFile(const Services& services, const Path& path);

}  // namespace quilmar

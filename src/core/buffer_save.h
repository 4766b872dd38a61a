/// Writing a text buffer back to its file.
#pragma once

#include <string>
#include <system_error>

#include "core/ansi_buffer.h"
#include "platform/prompts.h"

namespace quilmar {

/// Not saved, with no error, means that the user declined.
struct SaveResult {
  bool Saved = false;
  std::error_code Error;
};

/// Gives the file exactly these bytes, asking first if it exists, and makes it the buffer's file.
/// Unless that succeeds, both stay as they were.
[[nodiscard]] SaveResult SavetoFile(clsAnsiBuffer& buffer, Path path, std::string bytes,
                                    Prompts& user);

/// The "Save" command: writes the lines that are not marked deleted. Of a sorted buffer it writes
/// every row, if the user wants that order.
[[nodiscard]] SaveResult SaveBuffer(clsAnsiBuffer& buffer, Prompts& user);

}  // namespace quilmar

/// Takes definitions out of a file that has been loaded into a text buffer.
#pragma once

#include <span>
#include <string>

#include "core/ansi_buffer.h"
#include "core/word_scanner.h"
#include "engine/run_tables.h"

namespace quilmar {

struct UnrefDef {
  std::string Name;
  /// The category that it was found under.
  quilmar::Code Code = Code::Routine;
  /// Its line in the file, from 0.
  int Line = 0;
};

/// Marks the lines of constants, types and routines as deleted, and cuts labels and variables out
/// of their lines. Objects stay, and so does whatever cannot be taken out cleanly.
void RemoveDefs(clsAnsiBuffer& text, std::span<const UnrefDef> definitions, const RunTables& run,
                const WordScanner& words);

}  // namespace quilmar

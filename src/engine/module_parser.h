/// Takes one file through the parse pass, line by line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inactive_names.h"
#include "engine/module_entry.h"
#include "engine/module_reading.h"
#include "platform/prompts.h"

namespace quilmar {

/// Lists the file's lines, passes on what their directives had to say, notes the words of its
/// inactive code and enters what the scan of each line recorded. Whatever is still open at the
/// end of the file ends with it.
class ModuleParser {
 public:
  /// Adds the next module of the run to the tables, from its reading, whose scan `entry` enters,
  /// with its lines of the listing from `start` on. The reading and the text it was read from have
  /// to outlive the parser.
  ModuleParser(const ModuleReading& reading, std::size_t textSize, LineIndex start,
               RunTables& tables, PassNotes& notes, PassTrace& trace, Prompts& prompts,
               ModuleEntry& entry);

  /// Handles the next line; false, after finishing the file, when there is none. Throws
  /// `NestingError`.
  bool ParseLine();

  std::size_t BytesLeft() const { return textSize_ - bytesRead_; }
  /// The line read last, from 1; 0 before the first.
  int FileLine() const { return fileLine_ + 1; }
  /// The lines that held code or comments, and the header that stands for a designer block.
  int RecordsInFile() const { return recordsInFile_; }
  /// How many of the reading's lines of the listing are the module's so far. The parser only
  /// counts them: the `ModuleWriter` adds them to the run's listing.
  int ListedLines() const { return listed_; }

 private:
  void DesignerLine(const ReadLine& read);
  void CodeLine(const ReadLine& read);
  /// `depth` is the number of #If blocks around the line.
  void InactiveLine(std::string_view line, int depth);
  /// The listing line that the module's next listed line will be.
  LineIndex NextLine() const { return tables_.ModuleStarts.back() + listed_; }

  RunTables& tables_;
  PassTrace& trace_;
  Prompts& prompts_;
  const ModuleIndex module_;

  InactiveNames inactive_;
  const ModuleReading& reading_;
  ModuleEntry& entry_;
  const std::size_t textSize_;
  std::size_t bytesRead_ = 0;
  std::size_t nextLine_ = 0;
  int listed_ = 0;
  /// The reading's messages that have been passed on.
  int messagesShown_ = 0;
  Section section_ = Section::Code;
  int fileLine_ = -1;
  int recordsInFile_ = 0;
};

}  // namespace quilmar

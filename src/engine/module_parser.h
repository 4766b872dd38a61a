/// Takes one file through the parse pass, line by line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inactive_names.h"
#include "engine/keyword_reader.h"
#include "engine/module_header.h"
#include "engine/module_reading.h"
#include "engine/recorder.h"
#include "engine/statement_scanner.h"
#include "platform/prompts.h"

namespace quilmar {

/// Lists the file's lines, records the controls of its designer block and feeds the tokens of its
/// active code to the statement scanner. Whatever is still open at the end of the file ends with
/// it.
class ModuleParser {
 public:
  /// Adds the next module of the run to the tables, from its reading, with its lines of the
  /// listing from `start` on. The reading and the text it was read from have to outlive the
  /// parser.
  ModuleParser(ModuleReading& reading, std::size_t textSize, LineIndex start, RunTables& tables,
               ModuleWriter& writer, PassNotes& notes, PassTrace& trace, KeywordReader& keywords,
               Prompts& prompts);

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
  void BeginDesigner();
  void DesignerLine(const ReadLine& read);
  void RecordControl(const DesignerObject& control);
  void NoteSetting(std::string_view line, bool isProperty);
  void BeginCode();
  void CodeLine(const ReadLine& read);
  void ScanTokens(std::uint32_t begin, std::uint32_t end);
  /// `depth` is the number of #If blocks around the line.
  void InactiveLine(std::string_view line, int depth);
  /// Lists the module's next line, as its reading has made it.
  void List();
  /// The listing line that the module's next listed line will be.
  LineIndex NextLine() const { return tables_.ModuleStarts.back() + listed_; }

  RunTables& tables_;
  PassTrace& trace_;
  KeywordReader& keywords_;
  Prompts& prompts_;
  const ModuleIndex module_;

  Recorder recorder_;
  StatementScanner statements_;
  InactiveNames inactive_;

  ModuleReading& reading_;
  const std::size_t textSize_;
  std::size_t bytesRead_ = 0;
  std::size_t nextLine_ = 0;
  int listed_ = 0;
  /// The reading's messages that have been passed on.
  int messagesShown_ = 0;
  Section section_ = Section::Code;
  int fileLine_ = -1;
  /// For each open Begin block, the type of its control where that may be one of the project's.
  std::vector<std::optional<NameId>> designerObjects_;
  /// The depth of BeginProperty blocks, whose lines set a property's own properties.
  int propertyDepth_ = 0;
  int recordsInFile_ = 0;
};

}  // namespace quilmar

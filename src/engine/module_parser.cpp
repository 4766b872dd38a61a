#include "engine/module_parser.h"

#include "engine/module_header.h"

namespace quilmar {

ModuleParser::ModuleParser(const ModuleReading& reading, std::size_t textSize, LineIndex start,
                           RunTables& tables, PassNotes& notes, PassTrace& trace, Prompts& prompts,
                           ModuleEntry& entry)
    : tables_(tables),
      trace_(trace),
      prompts_(prompts),
      module_(tables.ModuleCount()),
      inactive_(tables.TranslateTable, tables.Syntax, notes.InactiveNames),
      reading_(reading),
      entry_(entry),
      textSize_(textSize) {
  tables.ModuleStarts.push_back(start);
  const bool controlsHeader = IsFormLike(tables.FilePaths[module_]) &&
                              !tables.FormControls[module_].empty() && tables.Options.SkipFormDefs;
  if (controlsHeader) {
    // The reading has made the header that stands for the designer block.
    ++listed_;
    ++recordsInFile_;
  }
  entry_.EnterLine();
}

bool ModuleParser::ParseLine() {
  if (nextLine_ == reading_.Lines.size()) {
    entry_.EnterLine();
    return false;
  }
  const ReadLine& read = reading_.Lines[nextLine_++];
  ++fileLine_;
  ++tables_.TotalLines;
  trace_.LineText = read.Text;
  trace_.TraceStep = "A1";
  section_ = read.Section;
  if (section_ == Section::Designer) {
    DesignerLine(read);
  } else {
    CodeLine(read);
  }
  entry_.EnterLine();
  bytesRead_ = read.End;
  return true;
}

void ModuleParser::DesignerLine(const ReadLine& read) {
  if (read.Listed) ++listed_;
  if (read.Mark == DesignerMark::ModuleName) {
    prompts_.Message("Startcode not found in " + tables_.FilePaths[module_].string());
  }
}

void ModuleParser::CodeLine(const ReadLine& read) {
  // What the directive had to say, and whether it ended the reading.
  for (; messagesShown_ < read.MessagesEnd; ++messagesShown_) {
    prompts_.Message(reading_.Messages[messagesShown_]);
  }
  if (read.Fails) std::rethrow_exception(reading_.Failure);

  const std::string_view line = read.Text;
  if (read.Listed) ++listed_;
  if (read.HasTokens) ++recordsInFile_;
  if (read.Kind == LineKind::Inactive && section_ == Section::Code) InactiveLine(line, read.Depth);
  if (read.EndsBranch != BranchEnd::None) {
    // The depth is the block's own: an #End If has just closed it, an #Else is still inside it.
    inactive_.EndBranch(read.Depth + (read.EndsBranch == BranchEnd::Block ? 1 : 0),
                        read.EndsBranch == BranchEnd::Block, NextLine());
  }
  if (read.Completes) trace_.TraceStep = "A3";
}

void ModuleParser::InactiveLine(std::string_view line, int depth) {
  const LineIndex last = NextLine() - 1;
  if (tables_.Options.ListSkipped) return inactive_.AddLine(line, last, last, module_, depth);
  // Before the module's first listed line, the next one stands for the module.
  const bool anyListed = listed_ > 0;
  inactive_.AddLine(line, std::nullopt, anyListed ? last : NextLine(), module_, depth);
}

}  // namespace quilmar

#include "engine/module_parser.h"

#include <algorithm>

#include "platform/text.h"

namespace quilmar {

ModuleParser::ModuleParser(ModuleReading& reading, std::size_t textSize, LineIndex start,
                           RunTables& tables, ModuleWriter& writer, PassNotes& notes,
                           PassTrace& trace, KeywordReader& keywords, Prompts& prompts)
    : tables_(tables),
      trace_(trace),
      keywords_(keywords),
      prompts_(prompts),
      module_(tables.ModuleCount()),
      recorder_(tables, writer, notes, trace, reading.Spellings),
      statements_(recorder_, keywords),
      inactive_(tables.TranslateTable, tables.Syntax, notes.InactiveNames),
      reading_(reading),
      textSize_(textSize) {
  tables.ModuleStarts.push_back(start);
  for (Token& token : reading.Tokens) token.Line += start;
  keywords.BeginModule(recorder_.Module());
  if (IsFormLike(tables.FilePaths[module_])) {
    BeginDesigner();
    return;
  }
  BeginCode();
}

bool ModuleParser::ParseLine() {
  if (nextLine_ == reading_.Lines.size()) {
    if (section_ == Section::Designer) BeginCode();
    if (reading_.Flushed) ScanTokens(reading_.FlushBegin, reading_.FlushEnd);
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
  bytesRead_ = read.End;
  return true;
}

void ModuleParser::ScanTokens(std::uint32_t begin, std::uint32_t end) {
  const std::span<const Token> tokens = reading_.TokensOf(begin, end);
  recorder_.Prefetch(tokens);
  statements_.ScanLine(TokenCursor(tokens));
}

void ModuleParser::BeginDesigner() {
  section_ = Section::Designer;
  if (tables_.FormControls[module_].empty()) return;
  if (tables_.Options.SkipFormDefs) {
    // The reading has made the header that stands for the designer block.
    List();
    ++recordsInFile_;
  } else {
    recorder_.AddRoutineEntry(DesignerTitle(tables_.FilePaths[module_]), NextLine());
  }
}

void ModuleParser::DesignerLine(const ReadLine& read) {
  const std::string_view line = read.Text;
  if (read.Listed) List();

  const std::string_view text = Trim(line);
  switch (read.Mark) {
    case DesignerMark::Object: {
      const DesignerObject object = *DesignerObjectOn(line);
      if (!object.IsContainer()) RecordControl(object);
      // Only a control from outside the language's own library can be a user control of the run.
      const bool mayBeOwn = !object.IsContainer() && object.Library != "VB";
      designerObjects_.push_back(mayBeOwn ? std::optional(tables_.AddName(object.Class))
                                          : std::nullopt);
      break;
    }
    case DesignerMark::End:
      if (!designerObjects_.empty()) designerObjects_.pop_back();
      break;
    case DesignerMark::BeginProperty:
      if (propertyDepth_++ == 0) NoteSetting(TrimLeft(text.substr(14)), true);
      break;
    case DesignerMark::EndProperty: propertyDepth_ = std::max(propertyDepth_ - 1, 0); break;
    case DesignerMark::ModuleName:
      prompts_.Message("Startcode not found in " + tables_.FilePaths[module_].string());
      break;
    case DesignerMark::Setting:
      if (propertyDepth_ == 0) NoteSetting(text, false);
      break;
  }
  if (read.EndsDesigner) BeginCode();
}

void ModuleParser::NoteSetting(std::string_view line, bool isProperty) {
  if (designerObjects_.empty() || !designerObjects_.back() || line.empty()) return;
  if (!tables_.Syntax.BeginsName(line.front())) return;
  std::size_t end = 1;
  while (end < line.size() && line[end] != '.' && tables_.Syntax.WordCharFlags.Has(line[end]))
    ++end;
  // "Caption = ..." sets a property; "BeginProperty Font" gives one an object.
  if (!isProperty && !TrimLeft(line.substr(end)).starts_with('=')) return;
  const std::optional<LineIndex> listed =
      tables_.Options.SkipFormDefs ? std::nullopt : std::optional(NextLine() - 1);
  recorder_.Notes().DesignerSettings.push_back(
      {listed, *designerObjects_.back(), tables_.AddName(line.substr(0, end))});
}

void ModuleParser::RecordControl(const DesignerObject& control) {
  // The file has gained its first control since the pre-scan, and no listed line stands for it.
  if (listed_ == 0) return;

  Definition definition{.Code = Code::Control, .Entity = Entity::EventSource, .Referenced = true};
  if (control.Library != "VB") definition.TypeName = tables_.AddName(control.Class);
  const Token name{.Text = control.Name, .Line = NextLine() - 1};
  const Use use{recorder_.BuiltInContext(BuiltIn::FormControl), Role::Defines};
  recorder_.Define(recorder_.Mainline(name, Code::Control, use), definition, Reach::Module);
  keywords_.BorrowForModule(control.Name);
}

void ModuleParser::BeginCode() {
  section_ = Section::Code;
  // Listed lines that have no entry of their own in the routine list belong to the declarations.
  const bool hasControlsEntry =
      !tables_.Options.SkipFormDefs && !tables_.FormControls[module_].empty();
  recorder_.AddRoutineEntry(DeclarationsEntry,
                            hasControlsEntry ? NextLine() : tables_.ModuleStarts.back());
}

void ModuleParser::CodeLine(const ReadLine& read) {
  // What the directive had to say, and whether it ended the reading.
  for (; messagesShown_ < read.MessagesEnd; ++messagesShown_) {
    prompts_.Message(reading_.Messages[messagesShown_]);
  }
  if (read.Fails) std::rethrow_exception(reading_.Failure);

  const std::string_view line = read.Text;
  const LineKind kind = read.Kind;
  if (read.Listed) List();
  if (read.HasTokens) ++recordsInFile_;
  if (kind == LineKind::Inactive && section_ == Section::Code) InactiveLine(line, read.Depth);
  if (read.EndsBranch != BranchEnd::None) {
    // The depth is the block's own: an #End If has just closed it, an #Else is still inside it.
    inactive_.EndBranch(read.Depth + (read.EndsBranch == BranchEnd::Block ? 1 : 0),
                        read.EndsBranch == BranchEnd::Block, NextLine());
  }
  if (read.Completes) {
    trace_.TraceStep = "A3";
    ScanTokens(read.TokensBegin, read.TokensEnd);
  }
}

void ModuleParser::InactiveLine(std::string_view line, int depth) {
  const LineIndex last = NextLine() - 1;
  if (tables_.Options.ListSkipped) return inactive_.AddLine(line, last, last, module_, depth);
  // Before the module's first listed line, the next one stands for the module.
  const bool anyListed = listed_ > 0;
  inactive_.AddLine(line, std::nullopt, anyListed ? last : NextLine(), module_, depth);
}

void ModuleParser::List() { ++listed_; }

}  // namespace quilmar

#include "engine/module_parser.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {

ModuleParser::ModuleParser(std::string_view text, RunTables& tables, PassNotes& notes,
                           PassTrace& trace, KeywordReader& keywords, Prompts& prompts)
    : tables_(tables),
      trace_(trace),
      keywords_(keywords),
      prompts_(prompts),
      module_(tables.ModuleCount()),
      recorder_(tables, notes, trace),
      located_(prompts),
      conditions_(tables.Switches, tables.Syntax, &located_),
      lexer_(tables.Syntax),
      statements_(recorder_, keywords),
      inactive_(tables.TranslateTable, tables.Syntax, notes.InactiveNames),
      rest_(text) {
  tables.ModuleStarts.push_back(tables.LineCount());
  located_.SetFile(tables.FilePaths[module_]);
  keywords.BeginModule(recorder_.Module());
  if (IsFormLike(tables.FilePaths[module_])) {
    BeginDesigner();
    return;
  }
  BeginCode();
  if (HasVersionHeader(text) && !tables.ClassNames[module_].empty())
    section_ = Section::ClassHeader;
}

bool ModuleParser::ParseLine() {
  if (rest_.empty()) {
    if (section_ == Section::Designer) BeginCode();
    if (lexer_.Flush()) statements_.ScanLine(lexer_.Tokens());
    return false;
  }
  const std::string_view line = TrimRight(TakeLine(rest_));
  ++fileLine_;
  ++tables_.TotalLines;
  trace_.LineText = line;
  trace_.TraceStep = "A1";
  if (section_ == Section::Designer) {
    DesignerLine(line);
  } else {
    CodeLine(line);
  }
  return true;
}

void ModuleParser::BeginDesigner() {
  section_ = Section::Designer;
  if (tables_.FormControls[module_].empty()) return;
  const std::string title =
      " [" + Utf8ToAnsi(FileNameOf(tables_.FilePaths[module_])) + " Controls]";
  if (tables_.Options.SkipFormDefs) {
    List(title, -1);
    ++recordsInFile_;
  } else {
    recorder_.AddRoutineEntry(title, tables_.LineCount());
  }
}

void ModuleParser::DesignerLine(std::string_view line) {
  if (!tables_.Options.SkipFormDefs) List(line, fileLine_);

  const std::string_view text = Trim(line);
  if (const std::optional<DesignerObject> object = DesignerObjectOn(line)) {
    if (!object->IsContainer()) RecordControl(*object);
    // Only a control from outside the language's own library can be a user control of the run.
    const bool mayBeOwn = !object->IsContainer() && object->Library != "VB";
    designerObjects_.push_back(mayBeOwn ? std::optional(tables_.AddName(object->Class))
                                        : std::nullopt);
  } else if (text == "End") {
    if (!designerObjects_.empty()) designerObjects_.pop_back();
    if (designerObjects_.empty()) BeginCode();
  } else if (StartsWithNoCase(text, "BeginProperty ")) {
    if (propertyDepth_++ == 0) NoteSetting(TrimLeft(text.substr(14)), true);
  } else if (StartsWithNoCase(text, "EndProperty")) {
    propertyDepth_ = std::max(propertyDepth_ - 1, 0);
  } else if (ModuleNameOn(line)) {
    prompts_.Message("Startcode not found in " + tables_.FilePaths[module_].string());
    BeginCode();
  } else if (propertyDepth_ == 0) {
    NoteSetting(text, false);
  }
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
      tables_.Options.SkipFormDefs ? std::nullopt : std::optional(tables_.LineCount() - 1);
  recorder_.Notes().DesignerSettings.push_back(
      {listed, *designerObjects_.back(), tables_.AddName(line.substr(0, end))});
}

void ModuleParser::RecordControl(const DesignerObject& control) {
  // The file has gained its first control since the pre-scan, and no listed line stands for it.
  if (tables_.LineCount() == tables_.ModuleStarts.back()) return;

  Definition definition{.Code = Code::Control, .Entity = Entity::EventSource, .Referenced = true};
  if (control.Library != "VB") definition.TypeName = tables_.AddName(control.Class);
  const Token name{.Text = control.Name, .Line = tables_.LineCount() - 1};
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
                            hasControlsEntry ? tables_.LineCount() : tables_.ModuleStarts.back());
}

void ModuleParser::CodeLine(std::string_view line) {
  located_.SetLine(fileLine_ + 1);
  const int depth = conditions_.CondDepth();
  const int branches = conditions_.BranchCount();
  const LineKind kind = conditions_.Classify(line);
  if (kind == LineKind::Active && tables_.Syntax.HasTokens(line)) {
    List(line, fileLine_);
    ++recordsInFile_;
  } else if (tables_.Options.ListSkipped) {
    List(kind == LineKind::Directive ? DirectiveText(line) : line, fileLine_);
  }
  if (kind == LineKind::Inactive && section_ == Section::Code) InactiveLine(line);
  if (kind == LineKind::Directive) {
    // An #Else or #ElseIf ends a branch of the block, and an #End If its last one.
    const bool blockEnds = conditions_.CondDepth() < depth;
    if (blockEnds || (conditions_.CondDepth() == depth && conditions_.BranchCount() > branches)) {
      inactive_.EndBranch(depth, blockEnds, tables_.LineCount());
    }
  }
  if (kind != LineKind::Active) return;

  if (section_ == Section::ClassHeader) {
    // The class's settings look like assignments, but they are not the program's.
    if (ModuleNameOn(line)) section_ = Section::Code;
  } else if (lexer_.AddLine(line, tables_.LineCount() - 1)) {
    trace_.TraceStep = "A3";
    statements_.ScanLine(lexer_.Tokens());
  }
}

void ModuleParser::InactiveLine(std::string_view line) {
  const LineIndex last = tables_.LineCount() - 1;
  const int depth = conditions_.CondDepth();
  if (tables_.Options.ListSkipped) return inactive_.AddLine(line, last, last, module_, depth);
  // Before the module's first listed line, the next one stands for the module.
  const bool anyListed = tables_.LineCount() > tables_.ModuleStarts.back();
  inactive_.AddLine(line, std::nullopt, anyListed ? last : tables_.LineCount(), module_, depth);
}

void ModuleParser::List(std::string_view text, int fileLine) {
  entry_.assign(ZeroPadded(tables_.LineCount() - tables_.ModuleStarts.back() + 1));
  (entry_ += ' ') += text;
  tables_.Listing.Append(entry_, fileLine);
}

}  // namespace quilmar

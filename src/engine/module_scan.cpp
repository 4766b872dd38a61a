#include "engine/module_scan.h"

#include <algorithm>

#include "engine/module_header.h"
#include "engine/recorder.h"
#include "engine/run_tables.h"
#include "engine/statement_scanner.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// Takes one module's reading through the scanners, line by line, as the parse would, each line as
/// soon as it has been read.
class ModuleScanner final : public ReadingListener {
 public:
  ModuleScanner(const ScanFacts& facts, ModuleReading& reading, const ScanRules& rules,
                ModuleScan& scan)
      : facts_(facts),
        reading_(reading),
        rules_(rules),
        scan_(scan),
        keywords_(rules.Keywords, rules.BorrowedInProject, trace_, scan.Records.KeywordUses),
        recorder_(rules, scan, trace_, reading, facts.Notes, facts.DefinedProjectNames),
        statements_(recorder_, keywords_) {}
  ModuleScanner(const ModuleScanner&) = delete;
  ModuleScanner& operator=(const ModuleScanner&) = delete;
  ~ModuleScanner() = default;

  void Begin() {
    Guarded([&] {
      keywords_.BeginModule(facts_.Notes);
      if (facts_.File.FormLike) {
        BeginDesigner();
      } else {
        BeginCode();
      }
      EndLine();
    });
  }

  void LineRead(std::size_t line) override {
    Guarded([&] {
      const ReadLine& read = reading_.Lines[line];
      section_ = read.Section;
      if (section_ == Section::Designer) {
        DesignerLine(read);
      } else if (read.Fails) {
        // The parse ends on this line, before anything on it is recorded.
        EndLine();
        End();
        return;
      } else {
        CodeLine(read);
      }
      EndLine();
    });
  }

  void ReadingEnded() override {
    Guarded([&] {
      if (section_ == Section::Designer) BeginCode();
      if (reading_.Flushed) ScanTokens(reading_.FlushBegin, reading_.FlushEnd);
      EndLine();
      End();
    });
  }

 private:
  /// Does `step` unless the scan is over. What the scanners throw ends the scan on the line being
  /// read, while the reading goes on to its end.
  template <typename Step>
  void Guarded(Step step) {
    if (scan_.Complete) return;
    try {
      step();
    } catch (...) {
      scan_.Failure = std::current_exception();
      scan_.FailedLine = static_cast<int>(scan_.Lines.size());
      EndLine();
      End();
    }
  }

  void End() { scan_.Complete = true; }

  void EndLine() {
    recorder_.EndLine();
    ScannedLine ended{
        .StepsEnd = static_cast<std::uint32_t>(scan_.Records.Steps.size()),
        .OccurrencesEnd = static_cast<std::uint32_t>(scan_.Records.Occurrences.size()),
        .Keyword = keywords_.TakeLastKeyword()};
    if (trace_.TraceStep == "Maindone") ended.TraceStep = ScannedLine::Step::Recorded;
    if (trace_.TraceStep == "Proceed") ended.TraceStep = ScannedLine::Step::KeywordTaken;
    trace_.TraceStep = {};
    scan_.Lines.push_back(ended);
  }

  void ScanTokens(std::uint32_t begin, std::uint32_t end) {
    statements_.ScanLine(TokenCursor(reading_.TokensOf(begin, end)));
  }

  void BeginDesigner() {
    section_ = Section::Designer;
    if (!facts_.File.HasControls) return;
    if (rules_.Options.SkipFormDefs) {
      // The reading has made the header that stands for the designer block.
      ++listed_;
    } else {
      recorder_.AddRoutineEntry(DesignerTitle(facts_.File.File), listed_);
    }
  }

  void DesignerLine(const ReadLine& read) {
    const std::string_view line = read.Text;
    if (read.Listed) ++listed_;
    const std::string_view text = Trim(line);
    switch (read.Mark) {
      case DesignerMark::Object: {
        const DesignerObject object = *DesignerObjectOn(line);
        if (!object.IsContainer()) RecordControl(object);
        // Only a control from outside the language's own library can be a user control of the
        // run.
        const bool mayBeOwn = !object.IsContainer() && object.Library != "VB";
        designerObjects_.push_back(mayBeOwn ? std::optional(recorder_.AddName(object.Class))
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
      case DesignerMark::ModuleName: break;
      case DesignerMark::Setting:
        if (propertyDepth_ == 0) NoteSetting(text, false);
        break;
    }
    if (read.EndsDesigner) BeginCode();
  }

  void NoteSetting(std::string_view line, bool isProperty) {
    if (designerObjects_.empty() || !designerObjects_.back() || line.empty()) return;
    if (!rules_.Syntax.BeginsName(line.front())) return;
    std::size_t end = 1;
    while (end < line.size() && line[end] != '.' && rules_.Syntax.WordCharFlags.Has(line[end]))
      ++end;
    // "Caption = ..." sets a property; "BeginProperty Font" gives one an object.
    if (!isProperty && !TrimLeft(line.substr(end)).starts_with('=')) return;
    const std::optional<LineIndex> listed =
        rules_.Options.SkipFormDefs ? std::nullopt : std::optional(listed_ - 1);
    const NameId control = *designerObjects_.back();
    recorder_.Notes().DesignerSettings.push_back(
        {listed, control, recorder_.AddName(line.substr(0, end))});
  }

  void RecordControl(const DesignerObject& control) {
    // The file has gained its first control since the pre-scan, and no listed line stands for it.
    if (listed_ == 0) return;

    Definition definition{.Code = Code::Control, .Entity = Entity::EventSource, .Referenced = true};
    if (control.Library != "VB") definition.TypeName = recorder_.AddName(control.Class);
    const Token name{.Text = control.Name, .Line = listed_ - 1};
    const Use use{recorder_.BuiltInContext(BuiltIn::FormControl), Role::Defines};
    recorder_.Define(recorder_.Mainline(name, Code::Control, use), definition, Reach::Module);
    keywords_.BorrowForModule(control.Name);
  }

  void BeginCode() {
    section_ = Section::Code;
    // Listed lines that have no entry of their own in the routine list belong to the
    // declarations.
    const bool hasControlsEntry = !rules_.Options.SkipFormDefs && facts_.File.HasControls;
    recorder_.AddRoutineEntry(DeclarationsEntry, hasControlsEntry ? listed_ : 0);
  }

  void CodeLine(const ReadLine& read) {
    if (read.Listed) ++listed_;
    if (read.Completes) ScanTokens(read.TokensBegin, read.TokensEnd);
  }

  const ScanFacts& facts_;
  ModuleReading& reading_;
  const ScanRules& rules_;
  ModuleScan& scan_;
  PassTrace trace_;
  KeywordReader keywords_;
  Recorder recorder_;
  StatementScanner statements_;

  Section section_ = Section::Code;
  /// The module's listed lines so far.
  LineIndex listed_ = 0;
  /// For each open Begin block, the type of its control where that may be one of the project's.
  std::vector<std::optional<NameId>> designerObjects_;
  /// The depth of BeginProperty blocks, whose lines set a property's own properties.
  int propertyDepth_ = 0;
};

}  // namespace

NameFacts::NameFacts(const RunTables& tables) : index_(tables.NameNumbers) {
  facts_.reserve(tables.Names.Count());
  for (const NameRecord& name : tables.Names) {
    if (name.IsProject && name.Modules.empty())
      projects_.push_back(static_cast<int>(facts_.size()));
    facts_.push_back({.IsObject = name.IsObject,
                      .IsProject = name.IsProject,
                      .IsModule = !name.Modules.empty()});
  }
}

std::optional<int> NameFacts::ProjectNumber(std::string_view name) const {
  for (const int project : projects_) {
    if (EqualsNoCase(index_.NameOf(project), name)) return project;
  }
  return std::nullopt;
}

const NameFacts::Facts* NameFacts::Find(std::string_view name) const {
  const std::optional<int> number = index_.Find(name);
  return number ? &facts_[*number] : nullptr;
}

void ScanRecords::Clear() {
  Steps.clear();
  EntrySteps.clear();
  Occurrences.clear();
  Definitions.clear();
  Notes.StoredValues.clear();
  Notes.Members.clear();
  Notes.Declarations.clear();
  Notes.Allocations.clear();
  Notes.CallsByName.clear();
  Notes.ScriptObjects.clear();
  Notes.DesignerSettings.clear();
  Notes.Flows.clear();
  Notes.Routines.clear();
  KeywordUses.clear();
  Interfaces.clear();
  UnnamedMembers.clear();
  DefaultMembers.clear();
}

void ModuleScan::Clear() {
  Records.Clear();
  Lines.clear();
  Names.clear();
  NameNumbers.Clear();
  NamePlaces.clear();
  Routines.clear();
  std::ranges::fill(NoteCounts, 0U);
  AssumedProjectNamesFree = false;
  Complete = false;
  Failure = nullptr;
  FailedLine = -1;
}

void ReadAndScanModule(const ScanFacts& facts, const ReadingRules& readingRules,
                       const ScanRules& rules, const std::atomic<bool>& stopped,
                       ModuleReading& reading, ModuleScan& scan) {
  scan.Clear();
  // The start of the module, each of its lines and its end.
  scan.Lines.reserve(facts.File.LineEnds + 3);
  ModuleScanner scanner(facts, reading, rules, scan);
  scanner.Begin();
  ReadModule(facts.File, readingRules, stopped, reading, scanner);
}

}  // namespace quilmar

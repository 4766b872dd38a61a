/*
 * Settles each declaration by looking up its type word in a fixed order: a type definition in
 * scope, one of the project's classes, a known object type, and otherwise an orphan. The codes are
 * written straight into the definition and its occurrence. Declarations that end as orphans are
 * grouped by type name in the tables, and the listing later reads those groups to print each with
 * its source line.
 */
#include "engine/orphans.h"

#include "engine/scope_rules.h"
#include "platform/text.h"

namespace quilmar {
namespace {

class TypeClassifier {
 public:
  explicit TypeClassifier(RunTables& tables) : tables_(tables), scope_(tables) {}

  void Classify(const Declaration& declaration) {
    Occurrence& occurrence = tables_[declaration.Occurrence];
    Definition& definition = tables_[declaration.Definition];
    const NameRecord& type = tables_.NameOf(declaration.TypeWord);

    // Looked up from the declaration's own place, so a type visible there wins over a class of the
    // same name.
    if (const auto own = scope_.FindDef(type, scope_.PlaceOf(definition.Line), Role::TypeName)) {
      definition.Code = occurrence.Code = tables_[own->First].Code;
      if (definition.Code == Code::Type)
        occurrence.Usage = Context::Qualifier(declaration.TypeWord);
    } else if (const std::optional<KeywordRow> row = ClassRow(declaration)) {
      // Here the two codes differ: the definition becomes a link to the class, its occurrence an
      // object variable.
      definition.Code = Code::ClassLink;
      occurrence.Code = Code::ObjectVariable;
      occurrence.Usage = Context::Keyword(*row);
    } else if (type.IsObject || declaration.AsNew) {
      // New creates only objects, so even an unknown type counts as one after it.
      definition.Code = occurrence.Code = Code::ObjectVariable;
      occurrence.Usage = Context::Keyword(tables_.TranslateTable.Row(BuiltIn::DefineObject));
    } else {
      // The level changes only how the occurrence is shown; the definition keeps its code and is
      // listed as an orphan either way.
      const bool intensive = tables_.Options.OpLevel == Level::Intensive;
      occurrence.Code = intensive ? Code::Member : Code::UnknownType;
      occurrence.Usage = intensive ? declaration.Clause : Context::Qualifier(declaration.TypeWord);
      AddOrphan(declaration);
    }
  }

 private:
  /// The row "AS INVOICE" or "AS NEW INVOICE", when the type is one of the project's classes.
  std::optional<KeywordRow> ClassRow(const Declaration& declaration) const {
    // Without a result, here or from the table search, Classify goes on to its next case.
    if (tables_.NameOf(declaration.TypeWord).Modules.empty()) return std::nullopt;
    return tables_.TranslateTable.FindSW(std::string(declaration.AsNew ? "AS NEW " : "AS ")
                                             .append(tables_.MemTable[declaration.TypeWord].Name));
  }

  void AddOrphan(const Declaration& declaration) {
    const std::string_view typeName = tables_.MemTable[declaration.TypeWord].Name;
    const int record = orphanIndex_.Insert(typeName);
    // A number equal to the list's size means a new name. For types Foo, Bar, Foo the numbers are
    // 0, 1, 0, and the third declaration joins the first record.
    if (record == std::ssize(tables_.Orphans)) tables_.Orphans.push_back({std::string(typeName)});
    tables_.Orphans[record].Entries.push_back(declaration.Definition);
  }

  RunTables& tables_;
  const ScopeRules scope_;
  // Its numbers are positions in the tables' orphan list, so the two must grow together.
  NameIndex orphanIndex_;
};

// The element must have an occurrence on that line, since the first is taken unchecked.
std::string_view UsageText(const ElementRecord& element, LineIndex line, const RunTables& tables) {
  const std::optional<KeywordRow> row = element.OccurrencesOn(line).front().Usage.AsKeyword();
  return row ? std::string_view(tables.TranslateTable[*row].Text) : "";
}

}  // namespace

void CheckOrphans(RunTables& tables, std::span<const Declaration> declarations) {
  TypeClassifier classifier(tables);
  for (const Declaration& declaration : declarations) classifier.Classify(declaration);
}

void ListOrphans(const RunTables& tables, TraceFile& trace) {
  // Sorts a copy, as the tables are read-only here.
  std::vector<OrphanRecord> records = tables.Orphans;
  std::ranges::sort(records, LessNoCase, &OrphanRecord::Name);
  for (const OrphanRecord& record : records) {
    std::string text = "***" + record.Name + "***\r\n";
    for (const DefinitionRef entry : record.Entries) {
      const ElementRecord& element = tables.MemTable[entry.Element];
      const LineIndex line = tables[entry].Line;
      text.append("mem=").append(element.Name).append(CrLf);
      text.append(" Source:").append(tables.Listing.Line(line)).append(CrLf);
      text.append(" usage=").append(UsageText(element, line, tables)).append(CrLf);
    }
    trace.TraceLog(text);
  }
}

}  // namespace quilmar

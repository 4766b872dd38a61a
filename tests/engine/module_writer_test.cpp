#include "engine/module_writer.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quilmar {
namespace {

using ::testing::ElementsAre;

/// The listing, then each element's occurrences and definitions as their lines, the definitions
/// of each name by their reach, and the lines of the first keyword.
std::vector<std::string> Lists(const RunTables& tables) {
  std::vector<std::string> lists(1);
  for (LineIndex line = 0; line < tables.LineCount(); ++line) {
    lists[0] += tables.Listing.Line(line) + "\n";
  }
  for (const ElementRecord& element : tables.MemTable) {
    std::string list = std::string(element.Name) + ":";
    for (const Occurrence& occurrence : element.Occurrences) {
      list += " " + std::to_string(occurrence.Line);
    }
    for (const Definition& definition : element.Definitions) {
      list += " def " + std::to_string(definition.Line);
    }
    const NameRecord& name = tables.Names[element.Identity];
    list += " in modules " + std::to_string(name.Definitions.InModules().size());
    lists.push_back(list);
  }
  std::string keyword = "keyword:";
  for (const LineIndex line : tables.KeyUsage[KeywordRow{}]) keyword += " " + std::to_string(line);
  lists.push_back(keyword);
  return lists;
}

/// A module whose scan recorded an occurrence of each of `elements`, one a line from `start` on,
/// defined the first and used the keyword on its second line; the parse came to its first `steps`
/// steps.
void Module(ModuleWriter& writer, RunTables& tables, const std::vector<ElementId>& elements,
            LineIndex start, std::uint32_t steps, ListedLines& listing, int lines) {
  ScanRecords records;
  ScanNumbers numbers{.Start = start};
  for (std::size_t at = 0; at < elements.size(); ++at) {
    const auto line = static_cast<LineIndex>(at);
    records.Occurrences.push_back({.Slot = static_cast<int>(at), .Value = {.Line = line}});
    records.Steps.push_back(
        {.What = ScanStep::Kind::Occurrence, .Index = static_cast<std::uint32_t>(at)});
    numbers.Elements.emplace_back(elements[at]);
    if (at == 0) {
      records.Definitions.push_back({.Occurrence = 0, .Reach = Reach::Module});
      records.Steps.push_back({.What = ScanStep::Kind::Definition});
      numbers.Definitions.push_back({{elements[0], 0}, tables.MemTable[elements[0]].Identity});
    }
    if (at == 1) {
      records.KeywordUses.push_back({.Line = 1});
      records.Steps.push_back(
          {.What = ScanStep::Kind::Notes, .List = NoteList::KeywordUses, .Index = 1});
    }
  }
  writer.EndModule(records, numbers,
                   std::min(steps, static_cast<std::uint32_t>(records.Steps.size())), listing,
                   lines);
}

/// Records four modules, the second with so many occurrences that it goes to the worker on its
/// own, and the last stopped after its first step; `finish` says whether the parse ends normally
/// or by an exception.
std::vector<std::string> Record(int workers, bool finish) {
  RunTables tables;
  tables.KeyUsage.Add({});
  const ElementId a = tables.AddElement("a");
  const ElementId b = tables.AddElement("b");
  // The listings refer to these texts, as a run's do to the files' texts.
  std::vector<std::string> texts;
  for (int line = 0; line < 9; ++line) texts.push_back("line " + std::to_string(line));
  std::vector<ListedLines> listings(3);
  for (int line = 0; line < 9; ++line) listings[line % 3].Append(texts[line], line);
  listings[1].AppendCopy(std::string(" [made up]"), 10);
  {
    PassNotes notes;
    notes.Modules.resize(1);
    ModuleWriter writer(tables, notes, workers);
    Module(writer, tables, {a, b, a}, 0, 100, listings[0], 3);
    const ElementId many = tables.AddElement("many");
    Module(writer, tables, std::vector<ElementId>(10000, many), 3, 100000, listings[1], 4);
    const ElementId c = tables.AddElement("c");
    Module(writer, tables, {c, a, c}, 7, 100, listings[2], 1);
    ListedLines none;
    Module(writer, tables, {b, c}, 8, 2, none, 0);
    if (finish) writer.Finish();
  }
  return Lists(tables);
}

TEST(ModuleWriter, GivesTheTablesThatRecordingStraightIntoThemGives) {
  const std::vector<std::string> alone = Record(1, true);
  ASSERT_THAT(alone, ElementsAre("0001 line 0\n0002 line 3\n0003 line 6\n"
                                 "0001 line 1\n0002 line 4\n0003 line 7\n0004  [made up]\n"
                                 "0001 line 2\n",
                                 "a: 0 2 8 def 0 in modules 1", "b: 1 8 def 8 in modules 1",
                                 ::testing::StartsWith("many: 3 4 5"), "c: 7 9 def 7 in modules 1",
                                 "keyword: 1 4 8"));
  for (const bool finish : {true, false}) {
    EXPECT_EQ(Record(2, finish), alone) << (finish ? "finished" : "ended early");
  }
}

/// Each part of `definitions` as the indexes of its entries.
std::vector<std::vector<int>> Parts(const DefinitionsByReach& definitions) {
  std::vector<std::vector<int>> parts;
  for (const auto part : {definitions.InRoutines(), definitions.InModules(),
                          definitions.InProject(), definitions.InTypes()}) {
    std::vector<int>& indexes = parts.emplace_back();
    for (const DefinitionRef ref : part) indexes.push_back(ref.Index);
  }
  return parts;
}

TEST(NameDefinitions, KeepEachReachInTheOrderOfAdding) {
  RunTables tables;
  const NameId first = tables.AddName("first");
  const NameId none = tables.AddName("none");
  const NameId last = tables.AddName("last");
  const auto of = [](NameId name, Reach reach, int index) {
    return ReachedDefinition{name, {ElementId{}, index}, reach};
  };
  tables.AddNameDefinitions(std::vector{of(first, Reach::Type, 1), of(first, Reach::Project, 2),
                                        of(last, Reach::Module, 9), of(first, Reach::Routine, 3),
                                        of(first, Reach::Module, 4)});
  EXPECT_THAT(Parts(tables.Names[first].Definitions),
              ElementsAre(ElementsAre(3), ElementsAre(2, 4), ElementsAre(2), ElementsAre(1)));
  // What the names have stays before what is added.
  tables.AddNameDefinitions(std::vector{of(first, Reach::Module, 5), of(first, Reach::Routine, 6),
                                        of(first, Reach::Project, 7)});
  EXPECT_THAT(
      Parts(tables.Names[first].Definitions),
      ElementsAre(ElementsAre(3, 6), ElementsAre(2, 4, 5, 7), ElementsAre(2, 7), ElementsAre(1)));
  EXPECT_THAT(Parts(tables.Names[none].Definitions),
              ElementsAre(ElementsAre(), ElementsAre(), ElementsAre(), ElementsAre()));
  EXPECT_THAT(Parts(tables.Names[last].Definitions),
              ElementsAre(ElementsAre(), ElementsAre(9), ElementsAre(), ElementsAre()));
}

}  // namespace
}  // namespace quilmar

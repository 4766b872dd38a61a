#include "engine/occurrence_writer.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quilmar {
namespace {

using ::testing::ElementsAre;

/// Each element's occurrences as their lines, with a role that was changed afterwards marked.
std::vector<std::string> Lists(const RunTables& tables) {
  std::vector<std::string> lists;
  for (const ElementRecord& element : tables.MemTable) {
    std::string list = element.Name + ":";
    for (const Occurrence& occurrence : element.Occurrences) {
      list += " " + std::to_string(occurrence.Line) + (occurrence.Role == Role::Defines ? "d" : "");
    }
    lists.push_back(list);
  }
  return lists;
}

/// Records three modules, and comes back to occurrences of the module being recorded and of one
/// before it, as a parse does; `finish` says whether the parse ends normally or by an exception.
std::vector<std::string> Record(int workers, bool finish) {
  RunTables tables;
  const ElementId a = tables.AddElement("a");
  const ElementId b = tables.AddElement("b");
  {
    OccurrenceWriter writer(tables, workers);
    const OccurrenceRef first = writer.Add(a, {.Line = 0});
    writer.Add(b, {.Line = 0});
    const OccurrenceRef second = writer.Add(a, {.Line = 1});
    EXPECT_EQ(second.Index, 1);
    writer.Recorded(second).Role = Role::Defines;
    writer.EndModule();

    const ElementId c = tables.AddElement("c");
    for (int line = 2; line < 200; ++line) writer.Add(line % 2 == 0 ? a : c, {.Line = line});
    EXPECT_EQ(writer.Add(a, {.Line = 200}).Index, 101);
    EXPECT_EQ(writer.Recorded(first).Line, 0);
    writer.Recorded(first).Role = Role::Defines;
    writer.EndModule();

    writer.Add(b, {.Line = 201});
    if (finish) writer.Finish();
  }
  return Lists(tables);
}

TEST(OccurrenceWriter, GivesTheListsThatRecordingStraightIntoThemGives) {
  const std::vector<std::string> alone = Record(1, true);
  ASSERT_THAT(alone, ElementsAre(::testing::StartsWith("a: 0d 1d 2 4"), "b: 0 201",
                                 ::testing::StartsWith("c: 3 5 7")));
  for (const bool finish : {true, false}) {
    EXPECT_EQ(Record(2, finish), alone) << (finish ? "finished" : "ended early");
  }
}

}  // namespace
}  // namespace quilmar

#include "engine/module_writer.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quilmar {
namespace {

using ::testing::ElementsAre;

/// The listing, then each element's occurrences as their lines, with a role that was changed
/// afterwards marked.
std::vector<std::string> Lists(const RunTables& tables) {
  std::vector<std::string> lists{tables.Listing.Text()};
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
/// before it, which has so many that the worker has them by then, as a parse does; `finish` says
/// whether the parse ends normally or by an exception.
std::vector<std::string> Record(int workers, bool finish) {
  RunTables tables;
  const ElementId a = tables.AddElement("a");
  const ElementId b = tables.AddElement("b");
  std::vector<clsAnsiBuffer> listings(3);
  for (int line = 0; line < 9; ++line) {
    listings[line % 3].Append(
        "000" + std::to_string(line / 3 + 1) + " line " + std::to_string(line), line);
  }
  listings[1].Append("", 10);
  {
    ModuleWriter writer(tables, workers);
    const OccurrenceRef first = writer.Add(a, {.Line = 0});
    writer.Add(b, {.Line = 0});
    const OccurrenceRef second = writer.Add(a, {.Line = 1});
    EXPECT_EQ(second.Index, 1);
    writer.Recorded(second).Role = Role::Defines;
    const ElementId many = tables.AddElement("many");
    for (int line = 0; line < 10000; ++line) writer.Add(many, {.Line = 0});
    writer.EndModule(listings[0], 3);

    const ElementId c = tables.AddElement("c");
    for (int line = 2; line < 200; ++line) writer.Add(line % 2 == 0 ? a : c, {.Line = line});
    EXPECT_EQ(writer.Add(a, {.Line = 200}).Index, 101);
    EXPECT_EQ(writer.Recorded(first).Line, 0);
    writer.Recorded(first).Role = Role::Defines;
    writer.EndModule(listings[1], 4);

    // A module whose parse stopped after its first line, and an occurrence after the last module.
    writer.EndModule(listings[2], 1);
    writer.Add(b, {.Line = 201});
    if (finish) writer.Finish();
  }
  return Lists(tables);
}

TEST(ModuleWriter, GivesTheListsThatRecordingStraightIntoThemGives) {
  const std::vector<std::string> alone = Record(1, true);
  ASSERT_THAT(alone,
              ElementsAre("0001 line 0\r\n0002 line 3\r\n0003 line 6\r\n"
                          "0001 line 1\r\n0002 line 4\r\n0003 line 7\r\n\r\n"
                          "0001 line 2\r\n",
                          ::testing::StartsWith("a: 0d 1d 2 4"), "b: 0 201",
                          ::testing::StartsWith("many: 0 0"), ::testing::StartsWith("c: 3 5 7")));
  for (const bool finish : {true, false}) {
    EXPECT_EQ(Record(2, finish), alone) << (finish ? "finished" : "ended early");
  }
}

}  // namespace
}  // namespace quilmar

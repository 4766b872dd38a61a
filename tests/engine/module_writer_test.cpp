#include "engine/module_writer.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quilmar {
namespace {

using ::testing::ElementsAre;

/// The listing, then each element's occurrences as their lines.
std::vector<std::string> Lists(const RunTables& tables) {
  std::vector<std::string> lists{tables.Listing.Text()};
  for (const ElementRecord& element : tables.MemTable) {
    std::string list = element.Name + ":";
    for (const Occurrence& occurrence : element.Occurrences) {
      list += " " + std::to_string(occurrence.Line);
    }
    lists.push_back(list);
  }
  return lists;
}

/// Records three modules, the first with so many occurrences that it goes to the worker on its
/// own, as a parse does; `finish` says whether the parse ends normally or by an exception.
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
    writer.Add(a, {.Line = 0});
    writer.Add(b, {.Line = 0});
    EXPECT_EQ(writer.Add(a, {.Line = 1}).Index, 1);
    const ElementId many = tables.AddElement("many");
    for (int line = 0; line < 10000; ++line) writer.Add(many, {.Line = 0});
    writer.EndModule(listings[0], 3);

    const ElementId c = tables.AddElement("c");
    for (int line = 2; line < 200; ++line) writer.Add(line % 2 == 0 ? a : c, {.Line = line});
    EXPECT_EQ(writer.Add(a, {.Line = 200}).Index, 101);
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
                          ::testing::StartsWith("a: 0 1 2 4"), "b: 0 201",
                          ::testing::StartsWith("many: 0 0"), ::testing::StartsWith("c: 3 5 7")));
  for (const bool finish : {true, false}) {
    EXPECT_EQ(Record(2, finish), alone) << (finish ? "finished" : "ended early");
  }
}

}  // namespace
}  // namespace quilmar

/*
 * Checks a table of named numbers: lookup by name or position, rounding, adding to a value, and
 * removal, with FakePrompts collecting the messages.
 */
#include "core/symbol_table.h"

#include <gmock/gmock.h>

#include "support/fakes.h"

namespace quilmar {
namespace {

class Symbols : public testing::Test {
 protected:
  Symbols() {
    table_.AddItem("Debug", 1, "1");
    table_.AddItem("Ratio", 1.23456, "1.23456");
    table_.AddItem("Build", 20240101, "20240101");
  }

  CSymbolTable table_;
  FakePrompts user_;
};

TEST_F(Symbols, AreFoundInAnyCaseUntilTheTableIsEmptied) {
  EXPECT_EQ(table_.ItemIndex("RATIO"), 1);
  // No entry is named 2, so the text is taken as a position.
  EXPECT_EQ(table_.ItemIndex("2", user_), 2);
  table_.Init();
  EXPECT_EQ(table_.ItemIndex("Ratio", user_), std::nullopt);
  EXPECT_THAT(user_.Messages, testing::ElementsAre("Entry Ratio not found"));
}

TEST_F(Symbols, KeepFourDecimalsAndEveryWholeDigit) {
  EXPECT_EQ(table_.Value(1), 1.2346);
  table_.Cum(2, 2);
  // Index 3 is past the last entry, so only the call before it counts: 20240101 + 2.
  table_.Cum(3, 2);
  EXPECT_EQ(table_.Value(2), 20240103);
}

TEST_F(Symbols, TheLastTakesThePlaceOfARemovedOne) {
  // Build moves from 2 to 0, which leaves no index 2 for the second call to remove.
  table_.RemoveItem(0, user_);
  table_.RemoveItem(2, user_);
  EXPECT_EQ(table_.Count(), 2);
  EXPECT_EQ(table_.Item(0), "Build");
  EXPECT_THAT(user_.Messages, testing::ElementsAre("Problem"));
}

}  // namespace
}  // namespace quilmar

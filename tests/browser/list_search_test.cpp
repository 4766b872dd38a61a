/*
 * Checks the search box that completes typed letters to the next list entry. Type feeds keys one
 * by one to the search, which updates the field and reports an outcome, and both carry over from
 * one call to the next.
 */
#include "browser/list_search.h"

#include <gmock/gmock.h>

namespace quilmar {
namespace {

class ListSearch : public testing::Test {
 protected:
  /// The box after these keys, with its selection in brackets.
  std::string Type(std::string_view keys) {
    for (const char key : keys) outcome_ = search_.KeyPress(key, field_, entries_);
    // The closing bracket goes in first, since the opening one would shift the position after it.
    return std::string(field_.Text)
        .insert(field_.SelStart + field_.SelLength, "]")
        .insert(field_.SelStart, "[");
  }

  const std::vector<ListEntry> entries_ = {{"Alpha"}, {"Beta"}, {"Bravo"}};
  CListSearch search_;
  FieldText field_;
  CListSearch::Outcome outcome_;
};

TEST_F(ListSearch, CompletesAndTakesBackWhatMatchesNothing) {
  EXPECT_EQ(Type("b"), "B[eta]");
  // The "r" moves on to Bravo, and the "x" is taken back with a beep.
  EXPECT_EQ(Type("rx"), "Br[avo]");
  EXPECT_TRUE(outcome_.Beep);
  EXPECT_EQ(Type("\b"), "B[eta]");
  EXPECT_EQ(Type("\b"), "[]");
  EXPECT_FALSE(outcome_.Used);
}

TEST_F(ListSearch, SelectsOnEnterOrWhileTyping) {
  Type("br");
  EXPECT_EQ(outcome_.Select, std::nullopt);
  EXPECT_EQ(Type("\r"), "Bravo[]");
  EXPECT_EQ(outcome_.Select, 2);

  search_.AutoSelect = true;
  // The whole text is selected, so the next letter replaces it.
  field_ = SelectRemainder("Bravo", 0);
  Type("a");
  EXPECT_EQ(outcome_.Select, 0);
  Type("\r");
  EXPECT_FALSE(outcome_.Used);
}

TEST_F(ListSearch, GoesOnFromAChosenEntry) {
  Type("b");
  field_ = search_.EntryChosen("Bravo");
  // The typed "b" still fits the chosen entry and remains the typed part. Alpha does not begin
  // with it and counts as typed in full.
  EXPECT_EQ(Type(""), "B[ravo]");
  field_ = search_.EntryChosen("Alpha");
  EXPECT_EQ(Type("\b"), "Alph[a]");
}

}  // namespace
}  // namespace quilmar

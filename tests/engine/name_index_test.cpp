#include "engine/name_index.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quilmar {
namespace {

TEST(NameIndex, NumbersNamesInAnyCaseAndKeepsTheirFirstSpelling) {
  NameIndex index;
  EXPECT_EQ(index.Insert("Account"), 0);
  EXPECT_EQ(index.Insert("ACCOUNT"), 0);
  EXPECT_EQ(index.Insert("Balance"), 1);
  EXPECT_EQ(index.Find("account"), 0);
  EXPECT_EQ(index.Find("Owner"), std::nullopt);
  EXPECT_EQ(index.NameOf(0), "Account");
  EXPECT_EQ(index.Count(), 2);
}

TEST(NameIndex, IgnoresTheCaseOfEveryLetterWhereverItStands) {
  // Names of every length about the eight bytes that are hashed at once, and the code page's own
  // letters, whose capitals lie apart from the small ones: "\xE9" is é, "\x9A" is š.
  const std::vector<std::pair<std::string, std::string>> spellings = {
      {"a", "A"},
      {"account", "ACCOUNT"},
      {"accounts", "ACCOUNTS"},
      {"accounts_", "Accounts_"},
      {"zebra_az", "ZEBRA_AZ"},
      {"balanceOfTheAccount", "BALANCEOFTHEACCOUNT"},
      {"caf\xE9", "CAF\xC9"},
      {"na\x9A"
       "eime_\xE9t\xE9",
       "NA\x8A"
       "EIME_\xC9T\xC9"},
      {"_@[`{~", "_@[`{~"},
  };
  NameIndex index;
  for (const auto& [small, capitals] : spellings) {
    EXPECT_EQ(NameIndex::HashOf(small), NameIndex::HashOf(capitals)) << small;
    const int number = index.Insert(small);
    EXPECT_EQ(index.Find(capitals), number) << capitals;
  }
  // One byte apart, wherever it is, is another name.
  const std::string name = "abcdefghijklmnopq";
  for (std::size_t at = 0; at < name.size(); ++at) {
    std::string other = name;
    other[at] = 'z';
    EXPECT_EQ(index.Find(other), std::nullopt) << other;
  }
  EXPECT_EQ(index.Find(name + "r"), std::nullopt);
}

TEST(NameIndex, KeepsEveryNameAcrossCopiesAndClearsOfTheOriginal) {
  // Enough names, and names long enough, to fill several of the blocks that hold their texts.
  std::vector<std::string> names;
  for (int number = 0; number < 20000; ++number) {
    names.push_back("Name" + std::to_string(number) + std::string(number % 7 == 0 ? 5000 : 3, 'x'));
  }
  auto original = std::make_unique<NameIndex>();
  for (const std::string& name : names) original->Insert(name);
  const NameIndex copy(*original);
  NameIndex assigned;
  assigned.Insert("Other");
  assigned = *original;
  original->Clear();
  EXPECT_EQ(original->Insert("Fresh"), 0);
  EXPECT_EQ(original->NameOf(0), "Fresh");
  original.reset();

  for (const NameIndex* index : {&copy, static_cast<const NameIndex*>(&assigned)}) {
    ASSERT_EQ(index->Count(), std::ssize(names));
    for (int number = 0; number < index->Count(); ++number) {
      ASSERT_EQ(index->NameOf(number), names[number]);
      ASSERT_EQ(index->Find(names[number]), number);
    }
    EXPECT_EQ(index->Find("Other"), std::nullopt);
  }
}

}  // namespace
}  // namespace quilmar

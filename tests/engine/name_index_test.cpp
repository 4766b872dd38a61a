#include "engine/name_index.h"

#include <memory>
#include <string>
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

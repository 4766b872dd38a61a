#include "platform/numbers.h"

#include <climits>
#include <cmath>

#include <gmock/gmock.h>

namespace quilmar {
namespace {

TEST(Numbers, ReadsAsFarAsTheTextIsANumber) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"", 0},
      {" 12", 12},
      {"-8.25pt", -8.25},
      {"+.5", 0.5},
      {"1.2.3", 1.2},
      {"1,5", 1},
      {"1e3", 1},
      {".", 0},
      {"--1", 0},
      {"inf", 0},
      {"x1", 0},
      {std::string(400, '9'), HUGE_VAL},
      {"0." + std::string(400, '0') + "1", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << text;
}

TEST(Numbers, ExtractsOneAfterAnother) {
  const std::string_view tag = "Top=-28 Width=120,5x";
  std::size_t start = 0;
  EXPECT_EQ(ExtractNumber(tag, start), 28);
  EXPECT_EQ(ExtractNumber(tag, start), 120);
  EXPECT_EQ(ExtractNumber(tag, start), 0);
  EXPECT_EQ(tag.substr(start), "x");
}

TEST(Numbers, RoundsHalvesToEvenWithinRange) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  EXPECT_EQ(RoundToInt(1e30), INT_MAX);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  EXPECT_EQ(ToInt32(-2147483648.5), INT_MIN);
  EXPECT_EQ(ToInt32(2147483647.5), std::nullopt);
}

TEST(Numbers, WritesPlainDecimals) {
  EXPECT_EQ(DecimalText(0.1), "0.1");
  EXPECT_EQ(DecimalText(-0.0), "0");
  EXPECT_EQ(DecimalText(-1e9), "-1000000000");
}

}  // namespace
}  // namespace quilmar

/*
 * Lays out cross-reference entries as lines of text and checks where long reference lists are cut.
 * A breaker takes the references still to be written and returns how many characters go on the
 * current line.
 */
#include "reports/cross_ref_layout.h"

#include <gmock/gmock.h>

#include "reports/report_probes.h"
#include "support/fakes.h"

namespace quilmar {
namespace {

using testing::ElementsAre;

std::string Digits(int count) { return std::string().append(count, '1'); }

std::vector<std::string> Laid(const CrossRefEntry& entry) {
  CollectedLines output;
  WriteEntry(entry, TextBreaker(), output);
  return output.Lines;
}

TEST(CrossRefLayout, LongNameStandsAloneAndReferencesGoOnUnderThemselves) {
  EXPECT_THAT(Laid({"TwentyCharactersLong", 12345, "7"}),
              ElementsAre("TwentyCharactersLong 12345 7"));
  // Through its comma the first part has 79 characters and fits the limit of 80; with 22 it would
  // have 81.
  EXPECT_THAT(
      Laid({"TwentyOneCharactersIn", 5, Digits(78) + ",22"}),
      ElementsAre("TwentyOneCharactersIn", std::string(21, ' ') + "0005 " + Digits(78) + ",",
                  std::string(26, ' ') + "22"));
}

TEST(CrossRefLayout, BreaksAfterTheLastSeparatorWithinTheLimit) {
  const FontMeasure measure = FakeMetrics().Measure({.Size = 8});
  const LineBreaker text = TextBreaker();
  const LineBreaker wide = PageBreaker(measure, 200 * 96);
  // Of 38 character widths 28 are set aside, which leaves ten for references.
  const LineBreaker narrow = PageBreaker(measure, (28 + 10) * 96);
  const LineBreaker noRoom = PageBreaker(measure, 96);
  struct Case {
    const LineBreaker& Breaker;
    std::string References;
    std::size_t Cut;
  };
  // Text is cut after a comma, pages after a colon too: of 81 characters text keeps 2, while wide
  // keeps 4 of 106. With no separator in reach the cut is at the limit, and even without room one
  // character goes out, so the writing gets on.
  const std::vector<Case> cases = {
      {text, "1," + Digits(78), 80},
      {text, "1,2:" + Digits(77), 2},
      {text, Digits(80) + ",1", 80},
      {wide, "1," + Digits(103), 105},
      {wide, "1,2:" + Digits(102), 4},
      {narrow, "1,34567890", 10},
      {narrow, "1,3456789,1", 10},
      {narrow, "1,34567890,1", 2},
      {noRoom, "12,3", 1},
  };
  for (const auto& each : cases)
    EXPECT_EQ(each.Breaker(each.References), each.Cut) << each.References;
}

}  // namespace
}  // namespace quilmar

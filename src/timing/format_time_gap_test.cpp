/*
 * Compares FormatTimeGap with tables of two texts and the expected gap. The expectation is an
 * optional, so one table form covers formatted gaps and the empty result alike. The tables take in
 * the borrow between fields, the choice of output shape, the refusal of markers and incomplete
 * texts, and fields at the ends of the int32 range.
 */
#include "timing/format_time_gap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

struct Case {
  std::string time;
  std::string reference;
  std::optional<std::string> gap;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(FormatTimeGap(c.time, c.reference), c.gap)
        << '"' << c.time << "\" minus \"" << c.reference << '"';
  }
}

// The last row is a negative gap: the fraction 0 - 500 wraps to 500 and borrows, seconds and
// minutes each wrap to 59, and the hours, which have no base to wrap by, end at -1.
TEST(FormatTimeGapTest, GapOfTwoTimesOfEitherShapeIncludingZeroAndNegative) {
  ExpectAll({
      {"1:23.456", "1:20.000", "3.456"},
      {"45:30.250", "44:59.750", "30.500"},
      {"1:00:05.100", "59:58.900", "6.200"},
      {"1:02:03.004", "1:00:00.000", "2:03.004"},
      {"3:05.000", "1:05.001", "1:59.999"},
      {"2:10:00.000", "1:00:00.001", "1:09:59.999"},
      {"1:23.456", "1:23.456", "0.000"},
      {"1:00.000", "1:00.500", "-1:59:59.500"},
  });
}

TEST(FormatTimeGapTest, ShowsOnlyTheFieldsTheGapNeeds) {
  ExpectAll({
      {"0:45:12.345", "0:45:12.345", "0.000"},
      {"46:11.345", "45:12.345", "59.000"},
      {"1:45:12.345", "0:45:12.345", "1:00:00.000"},
      {"1:44:12.345", "45:12.345", "59:00.000"},
      {"0:45:30.000\n", "45:12.345\n", "17.655"},  // long minus short, line ends
      {" 1:48.123", "1:48.000\n", "0.123"},
      {"1:23.5", "1:23.4", "0.001"},  // fractions are the integers their digits spell
  });
}

TEST(FormatTimeGapTest, GivesNoGapForTextsThatAreNotTimes) {
  ExpectAll({
      {"DNF", "0:45:12.345", std::nullopt},
      {"0:45:12.345", "DNF\n", std::nullopt},
      {"--", "1:00.000", std::nullopt},
      {"DQ", "1:00.000", std::nullopt},
      {"1:00.000 DQ", "1:00.000", std::nullopt},
      {"59.123", "1:00.000", std::nullopt},
      {"1:23", "1:00.000", std::nullopt},
      {"1:02:03", "1:00.000", std::nullopt},
      {"1:00.000", "1:02:03.", std::nullopt},
      {"", "1:00.000", std::nullopt},
      {"1:00.000", "", std::nullopt},
  });
}

// In the second row the fraction is -2147483648 - 2147483647 = -4294967295, and the borrow adds
// its base of 1000 once, which leaves -4294966295.
TEST(FormatTimeGapTest, ExtremeFieldsDoNotOverflow) {
  ExpectAll({
      {"2147483647:00:00.000", "-2147483648:00:00.000", "4294967295:00:00.000"},
      {"0:00.-2147483648", "0:00.2147483647", "-1:59:59.-4294966295"},
  });
}

}  // namespace
}  // namespace pitboard

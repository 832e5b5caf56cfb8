/*
 * Checks the time formats on one table, each value written both as a lap time and as a gap, then
 * the singular and plural of laps behind.
 */
#include "display/time_text.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(TimeTextTest, LapTimesGapsAndLapsBehind) {
  struct Case {
    int64_t ms;
    std::string lap;
    std::string gap;
  };
  // Under 60000 ms the gap drops the minutes that the lap time keeps; from there on the two differ
  // only in the plus sign.
  const Case cases[] = {
      {0, "0:00.000", "+0.000"},
      {512, "0:00.512", "+0.512"},
      {12345, "0:12.345", "+12.345"},
      {60000, "1:00.000", "+1:00.000"},
      {108057, "1:48.057", "+1:48.057"},
      {1096919, "18:16.919", "+18:16.919"},
      {3723456, "1:02:03.456", "+1:02:03.456"},
      {-1500, "-0:01.500", "-1.500"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatLapTime(c.ms), c.lap) << c.ms;
    EXPECT_EQ(FormatGap(c.ms), c.gap) << c.ms;
  }
  EXPECT_EQ(FormatLapsBehind(1), "+1 lap");
  EXPECT_EQ(FormatLapsBehind(3), "+3 laps");
}

}  // namespace
}  // namespace pitboard

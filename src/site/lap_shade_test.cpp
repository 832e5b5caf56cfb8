/*
 * Checks ShadeOf against a table of laps, with pairs one millisecond apart on both sides of the 1
 * % and 3 % limits, a missing time, and a driver with no best to compare with.
 */
#include "site/lap_shade.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(LapShadeTest, FastestPersonalBestAndHowFarOff) {
  struct Case {
    std::optional<int64_t> ms;
    std::optional<int64_t> best;
    std::optional<int64_t> fastest;
    LapShade shade;
  };
  const Case cases[] = {
      {100000, 100000, 100000, LapShade::Fastest},
      {100000, 100000, 99000, LapShade::PersonalBest},
      {101000, 100000, 99000, LapShade::Close},  // exactly 1 % off
      {101001, 100000, 99000, LapShade::Slower},
      {103000, 100000, 99000, LapShade::Slower},  // exactly 3 %
      {103001, 100000, 99000, LapShade::Slowest},
      {std::nullopt, 100000, 99000, LapShade::Missing},
      {120000, std::nullopt, std::nullopt, LapShade::PersonalBest},
  };
  for (const Case& c : cases) {
    // Prints -1 for the missing time, so a failure still shows which case it was.
    EXPECT_EQ(ShadeOf(c.ms, c.best, c.fastest), c.shade) << c.ms.value_or(-1);
  }
}

}  // namespace
}  // namespace pitboard

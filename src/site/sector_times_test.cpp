#include "site/sector_times.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

using Sectors = std::vector<std::optional<int32_t>>;

LapResult Lap(int32_t ms, Sectors sectors, bool valid = true) {
  LapResult lap;
  lap.ms = ms;
  lap.sectorsMs = std::move(sectors);
  lap.valid = valid;
  return lap;
}

DriverResult Driver(std::vector<LapResult> laps, int bestLapNumber) {
  DriverResult driver;
  driver.lapTimes = std::move(laps);
  driver.bestLapNumber = bestLapNumber;
  return driver;
}

TEST(SectorTimesTest, TheoreticalBestAddsHisBestSectorsOfLapsTheGameKept) {
  const DriverResult driver = Driver(
      {
          Lap(90000, {30000, 31000, 29000}), Lap(89000, {30500, 30000, 28500}),  // his best lap
          Lap(85000, {26000, 30000, 29000}, false),  // voided: his 26 s sector was the cut
          Lap(91000, {29800, std::nullopt, 30000}),  // a sector without a time
      },
      2);
  const DriverSectors sectors = SectorsOf(driver, 3);
  EXPECT_EQ(sectors.best, (Sectors{29800, 30000, 28500}));
  EXPECT_EQ(sectors.ofBestLap, (Sectors{30500, 30000, 28500}));
  EXPECT_EQ(sectors.theoreticalMs, 88300);
}

// It once took his best lap less what its sectors lost, 1 ms off the sum of
// the best sectors shown beside it when the files round each sector.
TEST(SectorTimesTest, TheoreticalBestIsTheSumOfTheBestSectorsShown) {
  const DriverResult driver =
      Driver({Lap(90001, {30000, 30000, 30000}), Lap(90300, {30100, 29900, 30300})}, 1);
  EXPECT_EQ(SectorsOf(driver, 3).theoreticalMs, 30000 + 29900 + 30000);
  const DriverSectors rounded = SectorsOf(Driver({Lap(89999, {30000, 30000, 30000})}, 1), 3);
  EXPECT_EQ(rounded.theoreticalMs, 90000);
  // His best lap lacks a sector: his best sectors of other laps.
  DriverResult gap =
      Driver({Lap(90000, {30000, std::nullopt, 30000}), Lap(91000, {30500, 30200, 30300})}, 1);
  gap.bestLapMs = 90000;
  EXPECT_EQ(SectorsOf(gap, 3).theoreticalMs, 30000 + 30200 + 30000);
}

TEST(SectorTimesTest, NoTheoreticalBestWithoutATimeInEverySector) {
  // His laps time two sectors where the session's time three.
  const DriverSectors twoOfThree = SectorsOf(Driver({Lap(90000, {45000, 45000})}, 1), 3);
  EXPECT_EQ(twoOfThree.best, (Sectors{45000, 45000, std::nullopt}));
  EXPECT_EQ(twoOfThree.ofBestLap, (Sectors{45000, 45000, std::nullopt}));
  EXPECT_FALSE(twoOfThree.theoreticalMs);
  // Only voided laps: no best sector at all.
  EXPECT_FALSE(SectorsOf(Driver({Lap(90000, {30000, 30000, 30000}, false)}, 1), 3).theoreticalMs);
  // No laps, and a best lap the file gives without laps.
  const DriverSectors none = SectorsOf(Driver({}, 4), 3);
  EXPECT_EQ(none.best, (Sectors(3)));
  EXPECT_TRUE(none.ofBestLap.empty());
}

TEST(SectorTimesTest, TheFastestOfEachSectorMayComeFromDifferentDrivers) {
  const DriverSectors a = SectorsOf(Driver({Lap(90000, {29000, 31000, 30000})}, 1), 3);
  const DriverSectors b = SectorsOf(Driver({Lap(90500, {30000, 30000, 30500})}, 1), 3);
  EXPECT_EQ(FastestSectors({&a, &b}, 3), (Sectors{29000, 30000, 30000}));
  EXPECT_EQ(FastestSectors({}, 3), (Sectors(3)));
}

TEST(SectorTimesTest, TheSessionHasAsManySectorsAsItsLongestSplit) {
  Session session;
  session.results = {Driver({Lap(90000, {45000, 45000})}, 1),
                     Driver({Lap(90000, {30000, 30000, 30000})}, 1), Driver({}, 0)};
  EXPECT_EQ(SectorCount(session), 3);
  session.results.resize(1);
  session.results[0].lapTimes[0].sectorsMs.clear();
  EXPECT_EQ(SectorCount(session), 0);
}

}  // namespace
}  // namespace pitboard

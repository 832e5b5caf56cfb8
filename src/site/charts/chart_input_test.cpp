/*
 * Builds a small session by hand and checks what ChartRaceOf makes of it, then what
 * HasLapPositions says with and without lap positions. The three drivers cover a change of leader,
 * a missing grid position, a missing crossing and a retirement with fewer laps than the others.
 */
#include "site/charts/chart_input.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

DriverResult Driver(std::string name, int position, std::optional<int> grid, DriverStatus status,
                    std::vector<std::optional<int64_t>> crossings) {
  DriverResult driver;
  driver.name = std::move(name);
  driver.position = position;
  driver.grid = grid;
  driver.status = status;
  for (std::size_t lap = 0; lap < crossings.size(); ++lap) {
    LapResult result;
    result.crossingMs = crossings[lap];
    driver.lapTimes.push_back(result);
  }
  return driver;
}

TEST(RaceChartsTest, GapsToWhoeverCrossedFirstAndTheGridAsLapZero) {
  Session race;
  race.results = {
      Driver("A", 1, 2, DriverStatus::Finished, {100000, 200000, 300000}),
      Driver("B", 2, 1, DriverStatus::Finished, {99000, 201500, 302000}),
      Driver("C", 3, std::nullopt, DriverStatus::Dnf, {104000, std::nullopt}),
  };
  // Index 1 is lap 2. The other laps have no position and must come out as UNKNOWN_POSITION.
  race.results[0].lapTimes[1].position = 1;
  race.results[1].lapTimes[1].position = 2;
  const ChartRace chart = ChartRaceOf(race);
  EXPECT_EQ(chart.laps, 3);
  ASSERT_EQ(chart.drivers.size(), 3u);
  EXPECT_EQ(chart.drivers[0].positions,
            (std::vector<int>{2, UNKNOWN_POSITION, 1, UNKNOWN_POSITION}));
  EXPECT_EQ(chart.drivers[2].positions[0], UNKNOWN_POSITION);
  using Gaps = std::vector<std::optional<int64_t>>;
  // B is first over the line on lap 1 (99000) and A on laps 2 and 3, so the reference changes from
  // driver to driver.
  EXPECT_EQ(chart.drivers[0].gapsMs, (Gaps{std::nullopt, 1000, 0, 0}));
  EXPECT_EQ(chart.drivers[1].gapsMs, (Gaps{std::nullopt, 0, 1500, 2000}));
  EXPECT_EQ(chart.drivers[2].gapsMs, (Gaps{std::nullopt, 5000, std::nullopt}));
  EXPECT_FALSE(chart.drivers[0].retired);
  EXPECT_TRUE(chart.drivers[2].retired);
  EXPECT_TRUE(HasLapPositions(race));
  race.results[0].lapTimes[1].position.reset();
  race.results[1].lapTimes[1].position.reset();
  EXPECT_FALSE(HasLapPositions(race));
}

}  // namespace
}  // namespace pitboard

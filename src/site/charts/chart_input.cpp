/*
 * Turns a session's results into the positions and gaps that the charts draw. It takes two passes:
 * the first finds the earliest crossing of each lap over the whole field, the second measures each
 * driver against those times. Drivers keep the order of the session's results, and unknown
 * positions and gaps stay marked as unknown rather than being filled in.
 */
#include "site/charts/chart_input.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace pitboard {
namespace {

// For each lap (index 0 = lap 1), the earliest time anybody crossed the line.
std::vector<std::optional<int64_t>> LeaderCrossings(const Session& race) {
  std::vector<std::optional<int64_t>> first;
  for (const DriverResult& driver : race.results) {
    // The list grows to the longest lapTimes of the field. That makes `leader[lap]` valid for
    // every driver later on, and its size is the race's lap count.
    if (first.size() < driver.lapTimes.size()) first.resize(driver.lapTimes.size());
    for (std::size_t lap = 0; lap < driver.lapTimes.size(); ++lap) {
      const std::optional<int64_t>& crossing = driver.lapTimes[lap].crossingMs;
      if (crossing && (!first[lap] || *crossing < *first[lap])) first[lap] = crossing;
    }
  }
  return first;
}

ChartDriver ChartDriverOf(const DriverResult& driver,
                          const std::vector<std::optional<int64_t>>& leader) {
  ChartDriver chart;
  chart.name = driver.name;
  chart.classified = driver.position;
  chart.retired = driver.status == DriverStatus::Dnf;
  chart.positions.push_back(driver.grid.value_or(UNKNOWN_POSITION));
  chart.gapsMs.push_back(std::nullopt);
  for (std::size_t lap = 0; lap < driver.lapTimes.size(); ++lap) {
    const LapResult& result = driver.lapTimes[lap];
    chart.positions.push_back(result.position.value_or(UNKNOWN_POSITION));
    std::optional<int64_t> gap;
    // Never negative, as the leader's time is the minimum over the field. With crossings at
    // 100000, 99000 and 104000 the gaps are 1000, 0 and 5000.
    if (result.crossingMs && leader[lap]) gap = *result.crossingMs - *leader[lap];
    chart.gapsMs.push_back(gap);
  }
  return chart;
}

}  // namespace

ChartRace ChartRaceOf(const Session& race) {
  const std::vector<std::optional<int64_t>> leader = LeaderCrossings(race);
  ChartRace chart;
  chart.laps = static_cast<int>(leader.size());
  for (const DriverResult& driver : race.results) {
    chart.drivers.push_back(ChartDriverOf(driver, leader));
  }
  return chart;
}

bool HasGrid(const ChartRace& race) {
  return std::any_of(race.drivers.begin(), race.drivers.end(), [](const ChartDriver& driver) {
    // The grid sits at index 0, so later positions don't count here.
    return !driver.positions.empty() && driver.positions[0] != UNKNOWN_POSITION;
  });
}

bool HasLapPositions(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(), [](const DriverResult& driver) {
    return std::any_of(driver.lapTimes.begin(), driver.lapTimes.end(),
                       [](const LapResult& lap) { return lap.position.has_value(); });
  });
}

}  // namespace pitboard

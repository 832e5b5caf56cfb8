/*
 * Turns stored laps into figures for display. One pass over a driver's laps gathers his top speed
 * and clean times, from which mean, median and deviation follow; a separate fold over the whole
 * field keeps the earliest crossing of each lap. Neither changes the session.
 */
#include "site/driver_laps.h"

#include <algorithm>
#include <cmath>

namespace pitboard {
namespace {

// `lap` must be a valid index. The lap before tells whether this one began in the pits; lap 0 has
// none, so the session kind decides.
bool IsClean(const DriverResult& driver, std::size_t lap, SessionKind kind) {
  const LapResult& result = driver.lapTimes[lap];
  if (!result.ms || !result.valid || result.pit) return false;
  if (lap == 0) return kind != SessionKind::Race;
  return !driver.lapTimes[lap - 1].pit;
}

}  // namespace

LapStatistics StatisticsOf(const DriverResult& driver, SessionKind kind) {
  LapStatistics statistics;
  std::vector<int64_t> clean;
  for (std::size_t lap = 0; lap < driver.lapTimes.size(); ++lap) {
    const LapResult& result = driver.lapTimes[lap];
    if (result.topSpeedTenthsKmh) {
      statistics.topSpeedTenthsKmh =
          std::max<int>(statistics.topSpeedTenthsKmh.value_or(0), *result.topSpeedTenthsKmh);
    }
    if (IsClean(driver, lap, kind)) clean.push_back(*result.ms);
  }
  statistics.cleanLaps = static_cast<int>(clean.size());
  if (clean.empty()) return statistics;
  const double count = static_cast<double>(clean.size());
  double sum = 0;
  for (const int64_t ms : clean) sum += static_cast<double>(ms);
  const double mean = sum / count;
  statistics.averageMs = std::llround(mean);
  std::sort(clean.begin(), clean.end());
  const std::size_t middle = clean.size() / 2;
  // Adding 1 before halving rounds a half up: 90000 and 91001 give 90501.
  statistics.medianMs =
      clean.size() % 2 == 1 ? clean[middle] : (clean[middle - 1] + clean[middle] + 1) / 2;
  if (clean.size() < 2) return statistics;
  double squares = 0;
  for (const int64_t ms : clean)
    squares += (static_cast<double>(ms) - mean) * (static_cast<double>(ms) - mean);
  // Dividing by count - 1 makes this the sample deviation: 90000 and 91000 give the root of
  // 500000, so 707.
  statistics.deviationMs = std::llround(std::sqrt(squares / (count - 1)));
  return statistics;
}

std::vector<std::optional<int64_t>> LeaderCrossings(const Session& race) {
  std::vector<std::optional<int64_t>> first;
  for (const DriverResult& driver : race.results) {
    if (driver.lapTimes.size() > first.size()) first.resize(driver.lapTimes.size());
    for (std::size_t lap = 0; lap < driver.lapTimes.size(); ++lap) {
      const std::optional<int32_t>& crossing = driver.lapTimes[lap].crossingMs;
      if (crossing && (!first[lap] || *crossing < *first[lap])) first[lap] = *crossing;
    }
  }
  return first;
}

}  // namespace pitboard

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "session/session.h"

namespace pitboard {

// What a driver's own section shows of his laps, worked out from the model.

// His clean laps: timed, not voided, neither into nor out of the pits, and not
// a race's first lap (a standing or rolling start).
struct LapStatistics {
  int cleanLaps = 0;
  std::optional<int64_t> averageMs;  // of the clean laps, rounded to the millisecond
  std::optional<int64_t> medianMs;   // of an even count, the mean of the middle two
  // The standard deviation of the clean laps (two laps at least): his consistency.
  std::optional<int64_t> deviationMs;
  std::optional<int> topSpeedTenthsKmh;  // the highest of any lap, where the file gives it
};

LapStatistics StatisticsOf(const DriverResult& driver, SessionKind kind);

// Race: when the first car completed each lap (index 0 is lap 1); nullopt for
// a lap nobody's crossing time tells. A driver's gap to the leader on lap n
// is his crossing less this.
std::vector<std::optional<int64_t>> LeaderCrossings(const Session& race);

}  // namespace pitboard

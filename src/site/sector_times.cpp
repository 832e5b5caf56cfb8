#include "site/sector_times.h"

#include <algorithm>

namespace pitboard {
namespace {

void KeepFaster(std::optional<int32_t>& fastest, const std::optional<int32_t>& time) {
  if (time && (!fastest || *time < *fastest)) fastest = time;
}

}  // namespace

int SectorCount(const Session& session) {
  std::size_t count = 0;
  for (const DriverResult& driver : session.results) {
    for (const LapResult& lap : driver.lapTimes) count = std::max(count, lap.sectorsMs.size());
  }
  return static_cast<int>(count);
}

DriverSectors SectorsOf(const DriverResult& driver, int count) {
  DriverSectors sectors;
  sectors.best.resize(count);
  for (const LapResult& lap : driver.lapTimes) {
    if (!lap.valid) continue;
    for (std::size_t i = 0; i < lap.sectorsMs.size() && i < sectors.best.size(); ++i) {
      KeepFaster(sectors.best[i], lap.sectorsMs[i]);
    }
  }
  if (driver.bestLapNumber && *driver.bestLapNumber >= 1 &&
      static_cast<std::size_t>(*driver.bestLapNumber) <= driver.lapTimes.size()) {
    const LapResult& best = driver.lapTimes[*driver.bestLapNumber - 1];
    if (!best.sectorsMs.empty()) {
      sectors.ofBestLap = best.sectorsMs;
      sectors.ofBestLap.resize(count);
    }
  }
  if (count > 0 && std::all_of(sectors.best.begin(), sectors.best.end(),
                               [](const auto& time) { return time.has_value(); })) {
    int64_t sum = 0;
    for (const std::optional<int32_t>& time : sectors.best) sum += *time;
    sectors.theoreticalMs = sum;
  }
  return sectors;
}

std::vector<std::optional<int32_t>> FastestSectors(const std::vector<const DriverSectors*>& drivers,
                                                   int count) {
  std::vector<std::optional<int32_t>> fastest(count);
  for (const DriverSectors* driver : drivers) {
    for (std::size_t i = 0; i < fastest.size(); ++i) KeepFaster(fastest[i], driver->best[i]);
  }
  return fastest;
}

}  // namespace pitboard

/*
 * Reduces the laps of a session to the sector times its table shows. SectorCount comes first, as
 * its result sets the width of the lists the other two functions build. SectorsOf then makes one
 * entry for each driver, and FastestSectors merges such entries sector by sector. A sector without
 * a time stays nullopt throughout and never counts as zero.
 */
#include "site/sector_times.h"

#include <algorithm>

namespace pitboard {
namespace {

void KeepFaster(std::optional<int32_t>& fastest, const std::optional<int32_t>& time) {
  if (time && (!fastest || *time < *fastest)) fastest = time;
}

bool AllTimed(const std::vector<std::optional<int32_t>>& times) {
  return std::all_of(times.begin(), times.end(), [](const auto& time) { return time.has_value(); });
}

// Lap numbers start at 1, so lap 2 is lapTimes[1]. A number below 1 or past the laps given, such
// as lap 4 of a driver without laps, yields null.
const LapResult* BestLapOf(const DriverResult& driver) {
  if (!driver.bestLapNumber || *driver.bestLapNumber < 1 ||
      static_cast<std::size_t>(*driver.bestLapNumber) > driver.lapTimes.size()) {
    return nullptr;
  }
  return &driver.lapTimes[*driver.bestLapNumber - 1];
}

// For a driver with a best time in every sector: their sum, as the table shows them.
int64_t TheoreticalBest(const DriverSectors& sectors) {
  int64_t sum = 0;
  // Each entry is dereferenced unchecked, so the caller has to make sure with AllTimed that none
  // is empty.
  for (const std::optional<int32_t>& time : sectors.best) sum += *time;
  return sum;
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
  const LapResult* best = BestLapOf(driver);
  if (best && !best->sectorsMs.empty()) {
    sectors.ofBestLap = best->sectorsMs;
    // Brings the lap to the session's width: two sectors in a session of three gain an empty
    // third.
    sectors.ofBestLap.resize(count);
  }
  // The count is tested too because AllTimed is true for an empty list, which would give a
  // theoretical best of 0.
  if (count > 0 && AllTimed(sectors.best)) sectors.theoreticalMs = TheoreticalBest(sectors);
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

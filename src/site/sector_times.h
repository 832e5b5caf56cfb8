#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "session/session.h"

namespace pitboard {

// A driver's sectors, for the sectors table. Only laps the game didn't void
// count: a voided lap's sector may hold the cut.
struct DriverSectors {
  // His best time in each sector.
  std::vector<std::optional<int32_t>> best;
  // The sectors of his best lap; empty when it has none.
  std::vector<std::optional<int32_t>> ofBestLap;
  // His theoretical best lap: the sum of his best sectors as the table shows
  // them, when he has a time in every one. The files round each sector, so it
  // may stand a millisecond or two from a lap made of exactly those sectors.
  std::optional<int64_t> theoreticalMs;
};

// The most sectors any lap of the session has.
int SectorCount(const Session& session);

// The sectors of `driver`, over `count` sectors.
DriverSectors SectorsOf(const DriverResult& driver, int count);

// For each sector, the fastest time of `drivers`.
std::vector<std::optional<int32_t>> FastestSectors(const std::vector<const DriverSectors*>& drivers,
                                                   int count);

}  // namespace pitboard

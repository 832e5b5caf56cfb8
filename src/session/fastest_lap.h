#pragma once

#include <cstdint>
#include <optional>

#include "session/session.h"

namespace pitboard {

// The session's fastest lap, as every output shows it.
struct FastestLap {
  const DriverResult* driver = nullptr;  // whose lap it is
  int64_t ms = 0;
  std::optional<int> lapNumber;  // 1-based; nullopt when he has no lap times
};

// The lowest best lap (bestLapMs: the fastest of a driver's lap times, else the
// file's loggedBestLapMs) of any driver of a classified session, the first in
// classification order of equal ones; nullopt when nobody has one.
std::optional<FastestLap> FastestLapOf(const Session& session);
// Its time.
std::optional<int64_t> FastestLapMs(const Session& session);

}  // namespace pitboard

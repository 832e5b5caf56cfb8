/*
 * Finds the fastest lap in one pass over the results; the function for the time alone goes through
 * the same search, so the two can't disagree.
 */
#include "session/fastest_lap.h"

namespace pitboard {

std::optional<FastestLap> FastestLapOf(const Session& session) {
  std::optional<FastestLap> fastest;
  for (const DriverResult& driver : session.results) {
    if (driver.bestLapMs && (!fastest || *driver.bestLapMs < fastest->ms)) {
      // Points into session.results: the session must outlive the result, and its results must not
      // be moved or resized meanwhile.
      fastest = FastestLap{&driver, *driver.bestLapMs, driver.bestLapNumber};
    }
  }
  return fastest;
}

std::optional<int64_t> FastestLapMs(const Session& session) {
  const std::optional<FastestLap> fastest = FastestLapOf(session);
  return fastest ? std::optional<int64_t>(fastest->ms) : std::nullopt;
}

}  // namespace pitboard

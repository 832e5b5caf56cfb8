/*
 * Scans a session once and records which optional values occur in it. The flags start false and
 * are only ever raised, so a single lap or driver with a value is enough to set one for the whole
 * session. PitStopsOf relies on such a finished scan.
 */
#include "site/session_details.h"

#include <algorithm>

namespace pitboard {
namespace {

void AddLap(SessionDetails& details, const LapResult& lap) {
  if (!lap.sectorsMs.empty()) details.sectors = true;
  if (lap.pit || lap.compound || lap.driver) details.stints = true;
  if (lap.pit) details.pitLaps = true;
  if (!lap.valid) details.voided = true;
}

}  // namespace

SessionDetails DetailsOf(const Session& session) {
  SessionDetails details;
  details.incidents = !session.incidents.empty();
  details.penalties = !session.penalties.empty();
  for (const DriverResult& driver : session.results) {
    if (driver.carClass || driver.category) details.classes = true;
    if (driver.pitStops) details.pitStops = true;
    if (driver.incidentPoints) details.incidentPoints = true;
    for (const LapResult& lap : driver.lapTimes) AddLap(details, lap);
  }
  return details;
}

std::optional<int> PitStopsOf(const DriverResult& driver, const SessionDetails& details) {
  if (driver.pitStops) return driver.pitStops;
  // Without a marked pit lap in the whole session, a count of 0 would claim more than the file
  // tells. Once one driver has a marked lap, a driver without any gets 0.
  if (!details.pitLaps) return std::nullopt;
  return static_cast<int>(std::count_if(driver.lapTimes.begin(), driver.lapTimes.end(),
                                        [](const LapResult& lap) { return lap.pit; }));
}

}  // namespace pitboard

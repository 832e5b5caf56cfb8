/*
 * Brings the sessions a reader gave into their final form, changing them in place. The order of
 * the steps matters: lists are cut first, so the rest works on bounded data; values that belong to
 * a race are dropped before ClassifySession can use them; slots are checked last, so that new
 * numbers follow the classified order.
 */
#include "formats/kit/finish.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "session/classification.h"

namespace pitboard {
namespace {

void ResetOutsideRace(Session& session) {
  if (session.kind == SessionKind::Race) return;
  for (DriverResult& driver : session.results) {
    // A disqualification holds in any kind of session; another status is cleared and left to the
    // classification.
    if (driver.statusAsRead != DriverStatus::Dq) driver.statusAsRead.reset();
    driver.raceTimeMs.reset();
    driver.gridAsRead.reset();
  }
}

void GiveDistinctSlots(Session& session) {
  std::unordered_set<int> slots;
  for (const DriverResult& driver : session.results) {
    // One repeated slot renumbers the whole session, since a new number for that car alone could
    // clash with another's. Slots 5, 5, 2 become 1, 2, 3.
    if (!slots.insert(driver.slot).second) {
      for (std::size_t i = 0; i < session.results.size(); ++i) {
        session.results[i].slot = static_cast<int>(i + 1);
      }
      return;
    }
  }
}

// Cuts `items` to its first `most`.
template <typename T>
void KeepFirst(std::vector<T>& items, std::size_t most) {
  if (items.size() > most)
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(most), items.end());
}

// What no real file exceeds (session.h): the readers that can stop early do;
// this holds every format to it.
void KeepWithinBounds(ResultsFile& results) {
  KeepFirst(results.sessions, MAX_FILE_SESSIONS);
  for (Session& session : results.sessions) {
    KeepFirst(session.results, MAX_SESSION_RESULTS);
    KeepFirst(session.incidents, MAX_SESSION_INCIDENTS);
    KeepFirst(session.penalties, MAX_SESSION_INCIDENTS);
    for (DriverResult& car : session.results) {
      KeepFirst(car.lapTimes, static_cast<std::size_t>(MAX_SESSION_LAPS));
      if (car.drivers.size() <= MAX_CAR_DRIVERS) continue;
      KeepFirst(car.drivers, MAX_CAR_DRIVERS);
      // Laps refer to drivers by index, so an index at or past the cut would now point beyond the
      // end of `drivers`.
      for (LapResult& lap : car.lapTimes) {
        if (lap.driver && *lap.driver >= static_cast<int>(MAX_CAR_DRIVERS)) lap.driver.reset();
      }
    }
  }
}

}  // namespace

void FinishResults(ResultsFile& results) {
  KeepWithinBounds(results);
  for (Session& session : results.sessions) {
    ResetOutsideRace(session);
    ClassifySession(session);
    GiveDistinctSlots(session);
  }
}

}  // namespace pitboard

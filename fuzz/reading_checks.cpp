/*
 * Turns a broken promise of a results reading into an abort, so a fuzz target goes on only with
 * sessions that passed. A target reads first, then checks each session and counts laps while it
 * holds the vector, and gives the vector to the event grouping last, because that step takes it
 * over.
 */
#include "fuzz/reading_checks.h"

#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "formats/results_file.h"
#include "fuzz/fuzz_support.h"
#include "json/events_json.h"
#include "session/events.h"
#include "text/code_page.h"

namespace pitboard::fuzz {

std::vector<Session> CheckedReading(std::string_view bytes, std::string_view file) {
  ResultsFile results = ReadResultsBytes(bytes, file, Windows1252());
  FUZZ_CHECK(results.status != ResultsStatus::NotOpened);
  FUZZ_CHECK((results.status == ResultsStatus::Read) == !results.sessions.empty());
  FUZZ_CHECK(results.status == ResultsStatus::Read || !results.problem.empty());
  if (results.status == ResultsStatus::Read || results.status == ResultsStatus::NoDriver) {
    FUZZ_CHECK(IsWholeResultsFile(bytes, file));
  }
  // A member of a local isn't moved implicitly on return, so without std::move the whole vector
  // would be copied.
  return std::move(results.sessions);
}

void CheckClassifiedSession(const Session& session) {
  FUZZ_CHECK(!session.results.empty());
  const int cars = static_cast<int>(session.results.size());
  std::set<int> slots;
  for (int i = 0; i < cars; ++i) {
    const DriverResult& car = session.results[i];
    FUZZ_CHECK(car.position == i + 1);
    // insert gives false in second for a slot already seen, so a repeated slot aborts here.
    FUZZ_CHECK(slots.insert(car.slot).second);
    FUZZ_CHECK(car.laps >= 0);
    if (car.raceTimeMs) FUZZ_CHECK(*car.raceTimeMs >= 0);
    if (car.bestLapMs) FUZZ_CHECK(*car.bestLapMs > 0);
    for (const LapResult& lap : car.lapTimes) {
      if (lap.position) FUZZ_CHECK(*lap.position >= 1 && *lap.position <= cars);
      if (lap.loggedElapsedMs) FUZZ_CHECK(*lap.loggedElapsedMs >= 0);
    }
  }
}

std::size_t LapsOf(const std::vector<Session>& sessions) {
  std::size_t laps = 0;
  for (const Session& session : sessions) {
    for (const DriverResult& car : session.results) laps += car.lapTimes.size();
  }
  return laps;
}

void CheckEventsJson(std::vector<Session> sessions) {
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  // accept returns false for bad JSON instead of throwing, and ill-formed UTF-8 in a string counts
  // as bad.
  FUZZ_CHECK(nlohmann::json::accept(EventsJson(events)));
}

}  // namespace pitboard::fuzz

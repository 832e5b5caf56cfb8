#include "fuzz/reading_checks.h"

#include <nlohmann/json.hpp>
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
  return std::move(results.sessions);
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
  FUZZ_CHECK(nlohmann::json::accept(EventsJson(events)));
}

}  // namespace pitboard::fuzz

// iRacing's results over any bytes, as the content detection hands them over:
// every session classified in the order run, each entrant once, a team's
// drivers consistent, and a JSON document that is valid UTF-8 JSON.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "formats/iracing/iracing_reader.h"
#include "formats/readers.h"
#include "formats/results_file.h"
#include "fuzz/fuzz_support.h"
#include "json/events_json.h"
#include "session/events.h"
#include "text/code_page.h"

namespace pitboard::fuzz {
namespace {

void CheckSession(const Session& session) {
  FUZZ_CHECK(!session.results.empty());
  const int cars = static_cast<int>(session.results.size());
  for (int i = 0; i < cars; ++i) {
    const DriverResult& car = session.results[i];
    FUZZ_CHECK(car.position == i + 1);
    FUZZ_CHECK(car.laps >= 0);
    FUZZ_CHECK(car.lapTimes.empty());  // the file holds no laps
    FUZZ_CHECK(!car.raceTimeMs);       // nor a race time
    FUZZ_CHECK(car.drivers.empty() || car.drivers.size() >= 2);
    if (car.grid) FUZZ_CHECK(*car.grid >= 1);
    if (car.bestLapMs) FUZZ_CHECK(*car.bestLapMs > 0);
    if (car.incidentPoints) FUZZ_CHECK(*car.incidentPoints >= 0);
    if (car.gapMs && session.kind == SessionKind::Race) FUZZ_CHECK(*car.gapMs >= 0);
  }
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  if (!IsIracingJson(bytes.substr(0, HEAD_SIZE))) return 0;

  ResultsFile results = ReadResultsBytes(bytes, "results.json", Windows1252());
  FUZZ_CHECK(results.status != ResultsStatus::NotOpened);
  FUZZ_CHECK((results.status == ResultsStatus::Read) == !results.sessions.empty());
  FUZZ_CHECK(results.status == ResultsStatus::Read || !results.problem.empty());
  if (results.status == ResultsStatus::Read || results.status == ResultsStatus::NoDriver) {
    FUZZ_CHECK(IsWholeIracingJson(bytes));
  }
  for (const Session& session : results.sessions) CheckSession(session);

  const std::vector<Event> events = GroupEvents(std::move(results.sessions));
  FUZZ_CHECK(nlohmann::json::accept(EventsJson(events)));
  return 0;
}

// The server JSON readers (ACC, AC, RaceRoom) over any bytes, as the content
// detection hands them over: every session classified, memory linear in the
// file, each car once, a shared car's drivers and laps consistent, and a JSON
// document that is valid UTF-8 JSON.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formats/readers.h"
#include "formats/results_file.h"
#include "formats/server_json/server_json_reader.h"
#include "fuzz/fuzz_support.h"
#include "session/events.h"
#include "json/events_json.h"
#include "text/code_page.h"

namespace pitboard::fuzz {
namespace {

void CheckCar(const DriverResult& car) {
  FUZZ_CHECK(car.laps >= 0);
  FUZZ_CHECK(car.drivers.empty() || car.drivers.size() >= 2);
  int drivenLaps = 0;
  for (const CarDriver& driver : car.drivers) {
    FUZZ_CHECK(driver.laps >= 0);
    drivenLaps += driver.laps;
  }
  int lapsWithDriver = 0;
  for (const LapResult& lap : car.lapTimes) {
    if (!lap.driver) continue;
    FUZZ_CHECK(*lap.driver >= 0 && static_cast<std::size_t>(*lap.driver) < car.drivers.size());
    ++lapsWithDriver;
  }
  FUZZ_CHECK(drivenLaps == lapsWithDriver);
  if (car.bestLapMs) FUZZ_CHECK(*car.bestLapMs > 0);
}

void CheckSession(const Session& session) {
  FUZZ_CHECK(!session.results.empty());
  const int cars = static_cast<int>(session.results.size());
  std::set<int> slots;
  for (int i = 0; i < cars; ++i) {
    const DriverResult& car = session.results[i];
    FUZZ_CHECK(car.position == i + 1);
    // A slot the game numbers is one car's.
    if (car.slot != 0) FUZZ_CHECK(slots.insert(car.slot).second);
    if (car.grid) FUZZ_CHECK(*car.grid >= 1);
    for (const LapResult& lap : car.lapTimes) {
      if (lap.position) FUZZ_CHECK(*lap.position >= 1 && *lap.position <= cars);
    }
    CheckCar(car);
  }
  for (const Incident& incident : session.incidents) FUZZ_CHECK(incident.reports >= 1);
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  if (!IsServerJson(bytes.substr(0, HEAD_SIZE))) return 0;

  ResultsFile results = ReadResultsBytes(bytes, "190101_120000_R.json", Windows1252());
  FUZZ_CHECK(results.status != ResultsStatus::NotOpened);
  FUZZ_CHECK((results.status == ResultsStatus::Read) == !results.sessions.empty());
  FUZZ_CHECK(results.status == ResultsStatus::Read || !results.problem.empty());
  // A file read at all parsed whole, which is when the watch reads it.
  if (results.status == ResultsStatus::Read || results.status == ResultsStatus::NoDriver) {
    FUZZ_CHECK(IsWholeServerJson(bytes));
  }
  std::size_t laps = 0;
  for (const Session& session : results.sessions) {
    CheckSession(session);
    for (const DriverResult& car : session.results) laps += car.lapTimes.size();
  }
  // Memory stays linear in the file: a lap takes two bytes of it at least.
  FUZZ_CHECK(laps <= size / 2);

  const std::vector<Event> events = GroupEvents(std::move(results.sessions));
  const std::string document = EventsJson(events);
  FUZZ_CHECK(nlohmann::json::accept(document));
  return 0;
}

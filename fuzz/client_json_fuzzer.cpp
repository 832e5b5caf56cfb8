// Assetto Corsa's own results over any bytes, as the content detection hands
// them over: every session classified, memory linear in the file, each car once,
// cuts never negative, and a JSON document that is valid UTF-8 JSON.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formats/client_json/client_json_reader.h"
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
  std::set<int> slots;
  for (int i = 0; i < cars; ++i) {
    const DriverResult& car = session.results[i];
    FUZZ_CHECK(car.position == i + 1);
    FUZZ_CHECK(slots.insert(car.slot).second);
    FUZZ_CHECK(car.laps >= 0);
    if (car.cuts) FUZZ_CHECK(*car.cuts >= 0);
    if (car.bestLapMs) FUZZ_CHECK(*car.bestLapMs > 0);
    for (const LapResult& lap : car.lapTimes) {
      if (lap.position) FUZZ_CHECK(*lap.position >= 1 && *lap.position <= cars);
    }
  }
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  if (!IsClientJson(bytes.substr(0, HEAD_SIZE))) return 0;

  ResultsFile results = ReadResultsBytes(bytes, "race_out.json", Windows1252());
  FUZZ_CHECK(results.status != ResultsStatus::NotOpened);
  FUZZ_CHECK((results.status == ResultsStatus::Read) == !results.sessions.empty());
  FUZZ_CHECK(results.status == ResultsStatus::Read || !results.problem.empty());
  if (results.status == ResultsStatus::Read || results.status == ResultsStatus::NoDriver) {
    FUZZ_CHECK(IsWholeClientJson(bytes));
  }
  std::size_t laps = 0;
  for (const Session& session : results.sessions) {
    CheckSession(session);
    for (const DriverResult& car : session.results) laps += car.lapTimes.size();
  }
  // Memory stays linear in the file: a lap takes two bytes of it at least.
  FUZZ_CHECK(laps <= size / 2);

  const std::vector<Event> events = GroupEvents(std::move(results.sessions));
  FUZZ_CHECK(nlohmann::json::accept(EventsJson(events)));
  return 0;
}

// iRacing's results over any bytes, as the content detection hands them over:
// every session classified in the order run, each entrant once, a team's
// drivers consistent, and a JSON document that is valid UTF-8 JSON.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/iracing/iracing_reader.h"
#include "formats/readers.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reading_checks.h"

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

  std::vector<Session> sessions = CheckedReading(bytes, "results.json");
  for (const Session& session : sessions) CheckSession(session);
  CheckEventsJson(std::move(sessions));
  return 0;
}

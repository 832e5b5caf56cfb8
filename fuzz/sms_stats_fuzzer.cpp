// The stats file reader of the Project CARS, Project CARS 2 and Automobilista 2
// servers over any bytes, as the content detection hands them over: every
// session classified, each car once, laps no more than the file's Lap events
// can hold, and a JSON document that is valid UTF-8 JSON.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/readers.h"
#include "formats/sms_stats/sms_stats_reader.h"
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
    FUZZ_CHECK(car.cuts && *car.cuts >= 0);
    if (car.bestLapMs) FUZZ_CHECK(*car.bestLapMs > 0);
    if (car.raceTimeMs) FUZZ_CHECK(session.kind == SessionKind::Race);
    for (const LapResult& lap : car.lapTimes) {
      if (lap.position) FUZZ_CHECK(*lap.position >= 1 && *lap.position <= cars);
    }
  }
  for (const Incident& incident : session.incidents) {
    FUZZ_CHECK(incident.reports >= 1);
    FUZZ_CHECK(incident.other.has_value());  // only contacts of two cars
  }
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  if (!IsSmsStats(bytes.substr(0, HEAD_SIZE))) return 0;

  std::vector<Session> sessions = CheckedReading(bytes, "sms_stats_data.json");
  for (const Session& session : sessions) CheckSession(session);
  // A Lap event takes "Lap" and its braces at least: memory stays linear.
  FUZZ_CHECK(LapsOf(sessions) <= size / 4);
  CheckEventsJson(std::move(sessions));
  return 0;
}

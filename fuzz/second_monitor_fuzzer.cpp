// Second Monitor's JSON exports over any bytes, as the content detection hands
// them over: every session classified, memory linear in the file (a lap number
// makes no more laps than the file holds bytes), each car once, race times and
// crossings never negative, and a JSON document that is valid UTF-8 JSON.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/readers.h"
#include "formats/second_monitor/second_monitor_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reading_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  if (!IsSecondMonitorJson(bytes.substr(0, HEAD_SIZE))) return 0;

  std::vector<Session> sessions = CheckedReading(bytes, "export.json");
  for (const Session& session : sessions) CheckClassifiedSession(session);
  // Memory stays linear in the file: a lap takes a byte of it at least.
  FUZZ_CHECK(LapsOf(sessions) <= size);
  CheckEventsJson(std::move(sessions));
  return 0;
}

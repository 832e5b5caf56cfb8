// Assetto Corsa Competizione's own results over any bytes, in UTF-8 or UTF-16,
// as the content detection hands them over: every session classified, memory
// linear in the file, each car once, race times and crossings never negative,
// and a JSON document that is valid UTF-8 JSON.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/acc_client/acc_client_reader.h"
#include "formats/readers.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reading_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  if (!IsAccClientJson(bytes.substr(0, HEAD_SIZE))) return 0;

  std::vector<Session> sessions = CheckedReading(bytes, "race.json");
  for (const Session& session : sessions) CheckClassifiedSession(session);
  // Memory stays linear in the file: a lap takes two bytes of it at least.
  FUZZ_CHECK(LapsOf(sessions) <= size / 2);
  CheckEventsJson(std::move(sessions));
  return 0;
}

// The qualifying import's reading. One input holds the race log, then
// QUALIFYING_SEPARATOR, then the qualifying log; without the separator the input
// is both, so a qualifying log with the race log's own header is easy to reach.
#include <cstring>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/result_log_reader.h"
#include "model/qualifying_log_reader.h"
#include "timing/compare_times.h"

namespace pitboard::fuzz {
namespace {

constexpr std::string_view QUALIFYING_SEPARATOR = "\n=====QUALIFYING=====\n";

// Only qualifying times change, each to a time text of 1 to 15 bytes that ranks
// ahead of the one it replaces.
void CheckOnlyQualifyingTimesImproved(const ResultModel& before, const ResultModel& after) {
  ResultModel same = after;
  for (int i = 0; i < after.slots.slotCount; ++i) {
    const std::string_view was = FieldText(before.slots.records[i].qualTime);
    const std::string_view now = FieldText(after.slots.records[i].qualTime);
    if (now != was) {
      FUZZ_CHECK(!now.empty() && now.size() <= 15);
      FUZZ_CHECK(CompareTimes(was, now) == -1);
    }
    std::memcpy(same.slots.records[i].qualTime, before.slots.records[i].qualTime, TEXT_SIZE);
  }
  FUZZ_CHECK(SameReading(before, same, true));
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view input = AsBytes(data, size);
  std::string_view raceLog = input;
  std::string_view qualifyingLog = input;
  if (const std::size_t cut = input.find(QUALIFYING_SEPARATOR); cut != std::string_view::npos) {
    raceLog = input.substr(0, cut);
    qualifyingLog = input.substr(cut + QUALIFYING_SEPARATOR.size());
  }

  static ResultModel model;
  model = FilledModel(0);
  const ReadResult reading = ReadResultLogBytes(raceLog, model);
  if (CheckAcceptance(reading, model.slots) != Acceptance::Accepted) return 0;

  static ResultModel before;
  before = model;
  const QualifyingReading imported =
      ReadQualifyingLogBytes(qualifyingLog, model.header, model.slots);
  FUZZ_CHECK(imported.opened);
  CheckOnlyQualifyingTimesImproved(before, model);
  if (imported.mismatch != QualifyingMismatch::None) {
    // A mismatch comes from the header, before any slot section is read.
    FUZZ_CHECK(SameReading(before, model, true));
  }
  CheckResultsPage(model);
  return 0;
}

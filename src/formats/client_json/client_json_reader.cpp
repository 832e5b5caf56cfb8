#include "formats/client_json/client_json_reader.h"

#include <algorithm>
#include <string>

#include "formats/client_json/ac_own_results.h"
#include "formats/json_kit/json_text.h"

namespace pitboard {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Keys of these files that other JSON files are unlikely to hold.
constexpr std::string_view SNIFF_TEXTS[] = {"\"number_of_sessions\"", "\"lapstotal\"",
                                            "\"raceResult\""};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is the game still writing it?).";
constexpr std::string_view TOO_DEEP = "Not a results file: its JSON nests too deep.";
constexpr std::string_view NOT_CLIENT =
    "Not a results file: a JSON file without Assetto Corsa's own results (race_out.json).";
constexpr std::string_view NO_CAR = "No results: the file has no car in any session.";

ResultsFile Problem(ResultsStatus status, std::string problem) {
  ResultsFile results;
  results.status = status;
  results.problem = std::move(problem);
  return results;
}

// "Not valid JSON: it breaks at line 3, column 17."
std::string MalformedProblem(std::string_view text, std::size_t at) {
  const std::string_view before = text.substr(0, at);
  const std::size_t lineStart = before.rfind('\n');
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "Not valid JSON: it breaks at line " + std::to_string(line) + ", column " +
         std::to_string(column) + ".";
}

// A sink that takes nothing: the reading only tells whether the text is JSON.
class NoRecords final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override { return {}; }
  void RootKey(std::string_view) override {}
  void Take(std::size_t, std::span<const std::size_t>, Json) override {}
};

}  // namespace

bool IsClientJson(std::string_view head) {
  const std::size_t first = head.find_first_not_of(BLANKS);
  if (first == std::string_view::npos || head[first] != '{') return false;
  return std::any_of(std::begin(SNIFF_TEXTS), std::end(SNIFF_TEXTS),
                     [&](std::string_view text) { return head.find(text) != head.npos; });
}

ResultsFile ReadClientJson(std::string_view bytes, std::string_view file,
                           const CodePage& fallback) {
  AcOwnResults ac;
  std::string storage;
  const std::string_view text = JsonTextOf(bytes, fallback, storage);
  RecordSink* const sinks[] = {&ac};
  const JsonReading reading = StreamRecords(text, sinks);
  switch (reading.outcome) {
    case JsonOutcome::Whole:
      break;
    case JsonOutcome::Cut:
      return Problem(ResultsStatus::NotResults, std::string(NOT_WHOLE));
    case JsonOutcome::TooDeep:
      return Problem(ResultsStatus::NotResults, std::string(TOO_DEEP));
    case JsonOutcome::Malformed:
      return Problem(ResultsStatus::NotResults, MalformedProblem(text, reading.errorAt));
  }
  if (!ac.Found()) return Problem(ResultsStatus::NotResults, std::string(NOT_CLIENT));
  ResultsFile results;
  results.sessions = ac.TakeSessions(file);
  if (results.sessions.empty()) return Problem(ResultsStatus::NoDriver, std::string(NO_CAR));
  results.status = ResultsStatus::Read;
  return results;
}

bool IsWholeClientJson(std::string_view bytes) {
  NoRecords none;
  std::string storage;
  RecordSink* const sinks[] = {&none};
  return StreamRecords(JsonTextOf(bytes, Windows1252(), storage), sinks).outcome ==
         JsonOutcome::Whole;
}

}  // namespace pitboard

#include "formats/iracing/iracing_reader.h"

#include <algorithm>
#include <string>

#include "formats/iracing/iracing_results.h"
#include "formats/json_kit/json_text.h"

namespace pitboard {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Keys of iRacing's results that other JSON files are unlikely to hold, and
// the download's type.
constexpr std::string_view SNIFF_TEXTS[] = {"\"subsession_id\"", "\"session_results\"",
                                            "\"simsession_number\"", "\"event_result\""};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is it still being downloaded?).";
constexpr std::string_view TOO_DEEP = "Not a results file: its JSON nests too deep.";
constexpr std::string_view NOT_IRACING =
    "Not a results file: a JSON file without iRacing's session_results.";
constexpr std::string_view NO_ENTRANT = "No results: nobody took part in any session of the file.";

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

}  // namespace

bool IsIracingJson(std::string_view head) {
  const std::size_t first = head.find_first_not_of(BLANKS);
  if (first == std::string_view::npos || head[first] != '{') return false;
  return std::any_of(std::begin(SNIFF_TEXTS), std::end(SNIFF_TEXTS),
                     [&](std::string_view text) { return head.find(text) != head.npos; });
}

ResultsFile ReadIracingJson(std::string_view bytes, std::string_view file,
                            const CodePage& fallback) {
  IracingResults iracing;
  std::string storage;
  const std::string_view text = JsonTextOf(bytes, fallback, storage);
  RecordSink* const sinks[] = {&iracing};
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
  if (!iracing.Found()) return Problem(ResultsStatus::NotResults, std::string(NOT_IRACING));
  ResultsFile results;
  results.sessions = iracing.TakeSessions(file);
  if (results.sessions.empty()) return Problem(ResultsStatus::NoDriver, std::string(NO_ENTRANT));
  results.status = ResultsStatus::Read;
  return results;
}

bool IsWholeIracingJson(std::string_view bytes) {
  IracingResults none;
  std::string storage;
  RecordSink* const sinks[] = {&none};
  return StreamRecords(JsonTextOf(bytes, Windows1252(), storage), sinks).outcome ==
         JsonOutcome::Whole;
}

}  // namespace pitboard

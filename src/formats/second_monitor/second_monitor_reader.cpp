#include "formats/second_monitor/second_monitor_reader.h"

#include <algorithm>
#include <string>

#include "formats/json_kit/json_text.h"
#include "formats/second_monitor/second_monitor_export.h"

namespace pitboard {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Root keys of the exports that no other results file holds.
constexpr std::string_view SNIFF_KEYS[] = {"\"SessionRunTime\"", "\"Simulator\""};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is it still being exported?).";
constexpr std::string_view TOO_DEEP = "Not a results file: its JSON nests too deep.";
constexpr std::string_view NOT_SECOND_MONITOR =
    "Not a results file: a JSON file without Second Monitor's Drivers and Simulator.";
constexpr std::string_view NO_DRIVER = "No results: the export has no driver.";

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

bool IsSecondMonitorJson(std::string_view head) {
  std::string storage;
  const std::string_view text = JsonTextOf(head, Windows1252(), storage);
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos || text[first] != '{') return false;
  return std::any_of(std::begin(SNIFF_KEYS), std::end(SNIFF_KEYS),
                     [&](std::string_view key) { return text.find(key) != text.npos; });
}

ResultsFile ReadSecondMonitorJson(std::string_view bytes, std::string_view file,
                                  const CodePage& fallback) {
  SecondMonitorExport exported;
  std::string storage;
  const std::string_view text = JsonTextOf(bytes, fallback, storage);
  RecordSink* const sinks[] = {&exported};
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
  if (!exported.Found()) return Problem(ResultsStatus::NotResults, std::string(NOT_SECOND_MONITOR));
  ResultsFile results;
  results.sessions = exported.TakeSessions(file);
  if (results.sessions.empty()) return Problem(ResultsStatus::NoDriver, std::string(NO_DRIVER));
  results.status = ResultsStatus::Read;
  return results;
}

bool IsWholeSecondMonitorJson(std::string_view bytes) {
  SecondMonitorExport none;
  std::string storage;
  RecordSink* const sinks[] = {&none};
  return StreamRecords(JsonTextOf(bytes, Windows1252(), storage), sinks).outcome ==
         JsonOutcome::Whole;
}

}  // namespace pitboard

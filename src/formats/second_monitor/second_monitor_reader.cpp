/*
 * Recognizes a Second Monitor export by its first bytes and turns a whole one into a ResultsFile.
 * The bytes stream into one SecondMonitorExport, which gathers the session as they pass. Only when
 * the stream ends without a problem is it asked for its root keys, then for its session.
 */
#include "formats/second_monitor/second_monitor_reader.h"

#include <optional>
#include <string>

#include "formats/json_kit/json_file.h"
#include "formats/second_monitor/second_monitor_export.h"

namespace pitboard {
namespace {

// Root keys of the exports that no other results file holds.
constexpr std::string_view SNIFF_KEYS[] = {"\"SessionRunTime\"", "\"Simulator\""};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is it still being exported?).";
constexpr std::string_view NOT_SECOND_MONITOR =
    "Not a results file: a JSON file without Second Monitor's Drivers and Simulator.";
constexpr std::string_view NO_DRIVER = "No results: the export has no driver.";

}  // namespace

bool IsSecondMonitorJson(std::string_view head) { return IsJsonObjectHolding(head, SNIFF_KEYS); }

ResultsFile ReadSecondMonitorJson(std::string_view bytes, std::string_view file,
                                  const CodePage& fallback) {
  SecondMonitorExport exported;
  RecordSink* const sinks[] = {&exported};
  if (std::optional<std::string> problem = StreamJsonFile(bytes, fallback, sinks, NOT_WHOLE)) {
    return ResultsProblem(ResultsStatus::NotResults, std::move(*problem));
  }
  // Asked before the sessions are taken: otherwise some other JSON file would be reported as an
  // export without drivers.
  if (!exported.Found())
    return ResultsProblem(ResultsStatus::NotResults, std::string(NOT_SECOND_MONITOR));
  return ResultsOf(exported.TakeSessions(file), NO_DRIVER);
}

}  // namespace pitboard

/*
 * Recognises iRacing's JSON results by keys in their first bytes and reads them into sessions.
 * ReadIracingJson streams the file into an IracingResults, which gathers the records, and then
 * takes the sessions from it; each way to fail has its own status or text.
 */
#include "formats/iracing/iracing_reader.h"

#include <optional>
#include <string>

#include "formats/iracing/iracing_results.h"
#include "formats/json_kit/json_file.h"

namespace pitboard {
namespace {

// Keys of iRacing's results that other JSON files are unlikely to hold, and
// the download's type.
constexpr std::string_view SNIFF_TEXTS[] = {"\"subsession_id\"", "\"session_results\"",
                                            "\"simsession_number\"", "\"event_result\""};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is it still being downloaded?).";
constexpr std::string_view NOT_IRACING =
    "Not a results file: a JSON file without iRacing's session_results.";
constexpr std::string_view NO_ENTRANT = "No results: nobody took part in any session of the file.";

}  // namespace

bool IsIracingJson(std::string_view head) { return IsJsonObjectHolding(head, SNIFF_TEXTS); }

ResultsFile ReadIracingJson(std::string_view bytes, std::string_view file,
                            const CodePage& fallback) {
  IracingResults iracing;
  RecordSink* const sinks[] = {&iracing};
  // Checked before anything is taken from `iracing`, so a file that breaks off halfway gives its
  // problem and not the sessions read up to there.
  if (std::optional<std::string> problem = StreamJsonFile(bytes, fallback, sinks, NOT_WHOLE)) {
    return ResultsProblem(ResultsStatus::NotResults, std::move(*problem));
  }
  // The JSON is whole here, but the sink met no session_results.
  if (!iracing.Found()) return ResultsProblem(ResultsStatus::NotResults, std::string(NOT_IRACING));
  return ResultsOf(iracing.TakeSessions(file), NO_ENTRANT);
}

}  // namespace pitboard

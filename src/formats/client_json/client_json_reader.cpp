/*
 * Recognises Assetto Corsa's JSON results by their first bytes and reads them by streaming the
 * document into an AcOwnResults, whose sessions become the result. A problem in the stream or a
 * missing root key ends the reading before any session is built.
 */
#include "formats/client_json/client_json_reader.h"

#include <optional>
#include <string>

#include "formats/client_json/ac_own_results.h"
#include "formats/json_kit/json_file.h"

namespace pitboard {
namespace {

// Keys of these files that other JSON files are unlikely to hold.
constexpr std::string_view SNIFF_TEXTS[] = {"\"number_of_sessions\"", "\"lapstotal\"",
                                            "\"raceResult\""};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is the game still writing it?).";
constexpr std::string_view NOT_CLIENT =
    "Not a results file: a JSON file without Assetto Corsa's own results (race_out.json).";
constexpr std::string_view NO_CAR = "No results: the file has no car in any session.";

}  // namespace

bool IsClientJson(std::string_view head) { return IsJsonObjectHolding(head, SNIFF_TEXTS); }

ResultsFile ReadClientJson(std::string_view bytes, std::string_view file,
                           const CodePage& fallback) {
  AcOwnResults ac;
  RecordSink* const sinks[] = {&ac};
  if (std::optional<std::string> problem = StreamJsonFile(bytes, fallback, sinks, NOT_WHOLE)) {
    return ResultsProblem(ResultsStatus::NotResults, std::move(*problem));
  }
  // Checked before the sessions are taken, so that another program's JSON is told apart from a
  // results file that merely has no car, which gets NO_CAR.
  if (!ac.Found()) return ResultsProblem(ResultsStatus::NotResults, std::string(NOT_CLIENT));
  return ResultsOf(ac.TakeSessions(file), NO_CAR);
}

}  // namespace pitboard

/*
 * Recognises and reads the game's own results. An AccOwnResults sink collects the records while
 * StreamJsonFile goes through the bytes, and the sessions are taken from it once the whole file
 * has been read.
 */
#include "formats/acc_client/acc_client_reader.h"

#include <optional>
#include <string>

#include "formats/acc_client/acc_own_results.h"
#include "formats/json_kit/json_file.h"

namespace pitboard {
namespace {

// Root keys of the game's own results that no server's results hold.
constexpr std::string_view SNIFF_KEYS[] = {"\"sessionDef\"", "\"snapShot\""};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is the game still writing it?).";
constexpr std::string_view NOT_ACC_CLIENT =
    "Not a results file: a JSON file without Assetto Corsa Competizione's own results "
    "(snapShot).";
constexpr std::string_view NO_CAR = "No results: the file has no car on its leaderboard.";

}  // namespace

bool IsAccClientJson(std::string_view head) { return IsJsonObjectHolding(head, SNIFF_KEYS); }

ResultsFile ReadAccClientJson(std::string_view bytes, std::string_view file,
                              const CodePage& fallback) {
  AccOwnResults acc;
  RecordSink* const sinks[] = {&acc};
  // This problem comes first: a file that ends early may already have given the sink its cars, and
  // those must not pass as results.
  if (std::optional<std::string> problem = StreamJsonFile(bytes, fallback, sinks, NOT_WHOLE)) {
    return ResultsProblem(ResultsStatus::NotResults, std::move(*problem));
  }
  // Found tells a file without snapShot from one whose leaderboard is empty; the latter goes on
  // and is answered with NO_CAR.
  if (!acc.Found()) return ResultsProblem(ResultsStatus::NotResults, std::string(NOT_ACC_CLIENT));
  return ResultsOf(acc.TakeSessions(file), NO_CAR);
}

}  // namespace pitboard

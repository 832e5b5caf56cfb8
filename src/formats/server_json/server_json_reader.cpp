#include "formats/server_json/server_json_reader.h"

#include <optional>
#include <string>

#include "formats/json_kit/json_file.h"
#include "formats/server_json/ac_results.h"
#include "formats/server_json/acc_results.h"
#include "formats/server_json/raceroom_results.h"

namespace pitboard {
namespace {

// Keys of the three servers' results that other JSON files are unlikely to hold:
// their root keys, and keys of their lines and laps for a file whose head is
// all laps.
constexpr std::string_view SNIFF_KEYS[] = {
    "sessionResult", "leaderBoardLines", "sessionType",    "isValidForBest", "cupCategory",  // ACC
    "TrackConfig",   "DurationSecs",     "RaceLaps",       "DriverGuid",     "BallastKG",    // AC
    "Sessions",      "RaceSessionLaps",  "PitStopOccured", "FinishStatus",  // RaceRoom
};

// Root keys of other readers' files that may hold the keys above too: ACC's
// results as the game writes them (a leaderboard), Second Monitor's exports
// (FinishStatus).
constexpr std::string_view OTHER_FORMATS_KEYS[] = {"sessionDef", "snapShot", "SessionRunTime",
                                                   "Simulator"};

constexpr std::string_view NOT_WHOLE =
    "Not a whole JSON file: it ends early (is the server still writing it?).";
constexpr std::string_view NO_SERVER_KEYS =
    "Not a results file: a JSON file without the results of an Assetto Corsa Competizione, "
    "Assetto Corsa or RaceRoom server.";
constexpr std::string_view NO_CAR = "No results: the file has no car in any session.";

}  // namespace

bool IsServerJson(std::string_view head) {
  return IsJsonObjectWithKey(head, SNIFF_KEYS) && !IsJsonObjectWithKey(head, OTHER_FORMATS_KEYS);
}

ResultsFile ReadServerJson(std::string_view bytes, std::string_view file,
                           const CodePage& fallback) {
  AccResults acc;
  AcResults ac;
  RaceRoomResults raceroom;
  GameResults* const games[] = {&acc, &ac, &raceroom};
  RecordSink* const sinks[] = {&acc, &ac, &raceroom};
  if (std::optional<std::string> problem = StreamJsonFile(bytes, fallback, sinks, NOT_WHOLE)) {
    return ResultsProblem(ResultsStatus::NotResults, std::move(*problem));
  }
  for (GameResults* game : games) {
    if (game->Found()) return ResultsOf(game->TakeSessions(file), NO_CAR);
  }
  return ResultsProblem(ResultsStatus::NotResults, std::string(NO_SERVER_KEYS));
}

}  // namespace pitboard

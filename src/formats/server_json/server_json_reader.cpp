#include "formats/server_json/server_json_reader.h"

#include <algorithm>
#include <string>

#include "formats/json_kit/json_text.h"
#include "formats/server_json/ac_results.h"
#include "formats/server_json/acc_results.h"
#include "formats/server_json/raceroom_results.h"

namespace pitboard {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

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
constexpr std::string_view TOO_DEEP = "Not a results file: its JSON nests too deep.";
constexpr std::string_view NO_SERVER_KEYS =
    "Not a results file: a JSON file without the results of an Assetto Corsa Competizione, "
    "Assetto Corsa or RaceRoom server.";
constexpr std::string_view NO_CAR = "No results: the file has no car in any session.";

// True when `key`, in quotes and followed by a colon, is in `text`.
bool HasKey(std::string_view text, std::string_view key) {
  std::string quoted(1, '"');
  quoted.append(key).push_back('"');
  for (std::size_t at = text.find(quoted); at != std::string_view::npos;
       at = text.find(quoted, at + 1)) {
    const std::size_t next = text.find_first_not_of(BLANKS, at + quoted.size());
    if (next != std::string_view::npos && text[next] == ':') return true;
  }
  return false;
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

ResultsFile Problem(ResultsStatus status, std::string problem) {
  ResultsFile results;
  results.status = status;
  results.problem = std::move(problem);
  return results;
}

// A sink that takes nothing: the reading only tells whether the text is JSON.
class NoRecords final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override { return {}; }
  void RootKey(std::string_view) override {}
  void Take(std::size_t, std::span<const std::size_t>, nlohmann::json) override {}
};

}  // namespace

bool IsServerJson(std::string_view head) {
  std::string storage;
  const std::string_view text = JsonTextOf(head, Windows1252(), storage);
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos || text[first] != '{') return false;
  const auto has = [&](std::string_view key) { return HasKey(text, key); };
  return std::any_of(std::begin(SNIFF_KEYS), std::end(SNIFF_KEYS), has) &&
         std::none_of(std::begin(OTHER_FORMATS_KEYS), std::end(OTHER_FORMATS_KEYS), has);
}

ResultsFile ReadServerJson(std::string_view bytes, std::string_view file,
                           const CodePage& fallback) {
  AccResults acc;
  AcResults ac;
  RaceRoomResults raceroom;
  GameResults* const games[] = {&acc, &ac, &raceroom};
  {
    std::string storage;
    const std::string_view text = JsonTextOf(bytes, fallback, storage);
    RecordSink* const sinks[] = {&acc, &ac, &raceroom};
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
  }
  for (GameResults* game : games) {
    if (!game->Found()) continue;
    ResultsFile results;
    results.sessions = game->TakeSessions(file);
    if (results.sessions.empty()) return Problem(ResultsStatus::NoDriver, std::string(NO_CAR));
    results.status = ResultsStatus::Read;
    return results;
  }
  return Problem(ResultsStatus::NotResults, std::string(NO_SERVER_KEYS));
}

bool IsWholeServerJson(std::string_view bytes) {
  std::string storage;
  NoRecords none;
  RecordSink* const sinks[] = {&none};
  return StreamRecords(JsonTextOf(bytes, Windows1252(), storage), sinks).outcome ==
         JsonOutcome::Whole;
}

}  // namespace pitboard

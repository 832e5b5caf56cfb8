/*
 * Turns a server's stats file into sessions. The comment lines are taken off first, then the JSON
 * is streamed into a StatsHistory, which gets one history entry at a time, decides which game
 * wrote it, and makes a session of each stage that yields one. The sessions gather in the sink and
 * are handed over only after the whole text has streamed without a problem, so a file that breaks
 * late gives no partial results.
 */
#include "formats/sms_stats/sms_stats_reader.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "formats/json_kit/json_file.h"
#include "formats/json_kit/json_values.h"
#include "formats/json_kit/record_stream.h"
#include "formats/sms_stats/stats_stage.h"
#include "formats/sms_stats/stats_text.h"

namespace pitboard {
namespace {

constexpr std::string_view ROOT_KEYS[] = {"next_history_index", "stats"};

// Ends in any element, so each event arrives as a value of its own and its index comes along as
// `elements[0]`.
constexpr std::string_view HISTORY[] = {"stats", "history", ANY_ELEMENT};
constexpr RecordPath PATHS[] = {HISTORY};

constexpr std::string_view NOT_WHOLE =
    "Not a whole stats file: its JSON ends early (is the server still writing it?).";
constexpr std::string_view NO_HISTORY =
    "Not a results file: a server stats file without the history of its events.";
constexpr std::string_view NO_CAR = "No results: no stage of the file's events has a car.";

// Keys of the setup only the first game's server writes.
constexpr std::string_view FIRST_GAME_SETUP_KEYS[] = {"Race1Length", "Practice1Length"};

// How many of the vehicle and track ids of `entry` the lists of `game` know.
int KnownIds(const Json& entry, SmsGame game) {
  const SmsList& lists = ListsOf(game);
  int known = 0;
  const auto count = [&](const Json* value, std::span<const SmsListEntry> list) {
    const std::optional<int64_t> id = IntegerOf(value);
    // Accepts an id written as signed or unsigned 32-bit, since the lists hold signed ones:
    // 4294967295 and -1 both look up -1. Anything outside that range is skipped rather than
    // wrapped onto some other id.
    if (id && *id >= std::numeric_limits<int32_t>::min() &&
        *id <= std::numeric_limits<uint32_t>::max() &&
        FindSmsEntry(list, static_cast<int32_t>(static_cast<uint32_t>(*id)))) {
      ++known;
    }
  };
  count(Member(entry, "setup", "TrackId"), lists.tracks);
  if (const Json* participants = Member(entry, "participants");
      participants && participants->is_object()) {
    for (const Json& participant : *participants) {
      count(Member(participant, "VehicleId"), lists.vehicles);
    }
  }
  // Counted for each member, not for each distinct id, so ten cars of one model weigh ten. The
  // object check passes over an empty list written as [].
  if (const Json* members = Member(entry, "members"); members && members->is_object()) {
    for (const Json& member : *members) count(Member(member, "setup", "VehicleId"), lists.vehicles);
  }
  return known;
}

// The game of an entry: the first game's server writes a setup of its own;
// of the later two, the one whose lists know more of its ids.
SmsGame GameOf(const Json& entry) {
  for (const std::string_view key : FIRST_GAME_SETUP_KEYS) {
    if (Member(entry, "setup", key)) return SmsGame::ProjectCars;
  }
  // A tie, including no known id on either side, goes to Automobilista 2.
  return KnownIds(entry, SmsGame::ProjectCars2) > KnownIds(entry, SmsGame::Automobilista2)
             ? SmsGame::ProjectCars2
             : SmsGame::Automobilista2;
}

// Takes the history's entries one at a time and keeps their sessions.
class StatsHistory final : public RecordSink {
 public:
  explicit StatsHistory(std::string_view file) : m_file(file) {}

  std::span<const RecordPath> Paths() const override { return PATHS; }
  void RootKey(std::string_view key) override {
    // The key alone counts as found; an empty history is then a file without a car, not a foreign
    // file.
    if (key == "stats") m_found = true;
  }
  // `entry` is this call's own value, and the stage pointers and name views below point into it,
  // so none of them may be kept after the return.
  void Take(std::size_t, std::span<const std::size_t> elements, Json entry) override {
    const SmsGame game = GameOf(entry);
    const StatsEntry stats{entry, game, ListsOf(game)};
    std::vector<std::pair<int64_t, const Json*>> stages;
    std::vector<std::string_view> names;
    if (const Json* all = Member(entry, "stages"); all && all->is_object()) {
      for (const auto& [name, stage] : all->items()) {
        // A stage without a start time counts as 0 and so sorts before those with a positive one.
        const int64_t start = IntegerOf(Member(stage, "start_time")).value_or(0);
        stages.emplace_back(start, &stage);
        names.push_back(name);
      }
    }
    // Stored by name; run by their start.
    std::vector<std::size_t> order(stages.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes so that `stages` and `names` stay paired: starts of 300, 100 and 200 give the
    // order 1, 2, 0. Being stable, it leaves equal starts in the order they were listed.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return stages[a].first < stages[b].first;
    });
    for (const std::size_t i : order) {
      std::optional<Session> session = SessionOfStage(stats, names[i], *stages[i].second);
      if (!session) continue;
      session->file = m_file;
      // Numbered from 1 over the sessions kept, without gaps for skipped stages. The event number
      // instead counts every history entry, so it can jump, as from 1 to 7.
      session->indexInFile = static_cast<int>(m_sessions.size()) + 1;
      session->eventInFile = static_cast<int>(elements[0]) + 1;
      m_sessions.push_back(std::move(*session));
    }
  }

  bool Found() const { return m_found; }
  // Moves the sessions out, so it is meant to be called once, after streaming.
  std::vector<Session> TakeSessions() { return std::move(m_sessions); }

 private:
  std::string m_file;
  bool m_found = false;
  std::vector<Session> m_sessions;
};

}  // namespace

bool IsSmsStats(std::string_view head) {
  std::string storage;
  return IsJsonObjectFirstKey(StatsJsonOf(head, storage).text, ROOT_KEYS);
}

ResultsFile ReadSmsStats(std::string_view bytes, std::string_view file, const CodePage& fallback) {
  StatsHistory history(file);
  {
    // Declared ahead of `json` to outlive it, and freed with the block before the sessions are
    // handed on.
    std::string withoutComments;
    const StatsJson json = StatsJsonOf(bytes, withoutComments);
    RecordSink* const sinks[] = {&history};
    if (std::optional<std::string> problem =
            StreamJsonFile(json.text, fallback, sinks, NOT_WHOLE, json.firstLine)) {
      return ResultsProblem(ResultsStatus::NotResults, std::move(*problem));
    }
  }
  if (!history.Found()) return ResultsProblem(ResultsStatus::NotResults, std::string(NO_HISTORY));
  return ResultsOf(history.TakeSessions(), NO_CAR);
}

bool IsWholeSmsStats(std::string_view bytes) {
  std::string withoutComments;
  return IsWholeJson(StatsJsonOf(bytes, withoutComments).text);
}

}  // namespace pitboard

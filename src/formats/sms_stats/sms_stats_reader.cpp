#include "formats/sms_stats/sms_stats_reader.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "formats/json_kit/json_text.h"
#include "formats/json_kit/json_values.h"
#include "formats/json_kit/record_stream.h"
#include "formats/sms_stats/stats_stage.h"
#include "formats/sms_stats/stats_text.h"

namespace pitboard {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view ROOT_KEYS[] = {"\"next_history_index\"", "\"stats\""};

constexpr std::string_view HISTORY[] = {"stats", "history", ANY_ELEMENT};
constexpr RecordPath PATHS[] = {HISTORY};

constexpr std::string_view NOT_WHOLE =
    "Not a whole stats file: its JSON ends early (is the server still writing it?).";
constexpr std::string_view TOO_DEEP = "Not a results file: its JSON nests too deep.";
constexpr std::string_view NO_HISTORY =
    "Not a results file: a server stats file without the history of its events.";
constexpr std::string_view NO_CAR = "No results: no stage of the file's events has a car.";

// Keys of the setup only the first game's server writes.
constexpr std::string_view FIRST_GAME_SETUP_KEYS[] = {"Race1Length", "Practice1Length"};

ResultsFile Problem(ResultsStatus status, std::string problem) {
  ResultsFile results;
  results.status = status;
  results.problem = std::move(problem);
  return results;
}

// How many of the vehicle and track ids of `entry` the lists of `game` know.
int KnownIds(const Json& entry, SmsGame game) {
  const SmsList& lists = ListsOf(game);
  int known = 0;
  const auto count = [&](const Json* value, std::span<const SmsListEntry> list) {
    const std::optional<int64_t> id = IntegerOf(value);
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
    if (key == "stats") m_found = true;
  }
  void Take(std::size_t, std::span<const std::size_t> elements, Json entry) override {
    const SmsGame game = GameOf(entry);
    const StatsEntry stats{entry, game, ListsOf(game)};
    std::vector<std::pair<int64_t, const Json*>> stages;
    std::vector<std::string_view> names;
    if (const Json* all = Member(entry, "stages"); all && all->is_object()) {
      for (const auto& [name, stage] : all->items()) {
        const int64_t start = IntegerOf(Member(stage, "start_time")).value_or(0);
        stages.emplace_back(start, &stage);
        names.push_back(name);
      }
    }
    // Stored by name; run by their start.
    std::vector<std::size_t> order(stages.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return stages[a].first < stages[b].first;
    });
    for (const std::size_t i : order) {
      std::optional<Session> session = SessionOfStage(stats, names[i], *stages[i].second);
      if (!session) continue;
      session->file = m_file;
      session->indexInFile = static_cast<int>(m_sessions.size()) + 1;
      session->eventInFile = static_cast<int>(elements[0]) + 1;
      m_sessions.push_back(std::move(*session));
    }
  }

  bool Found() const { return m_found; }
  std::vector<Session> TakeSessions() { return std::move(m_sessions); }

 private:
  std::string m_file;
  bool m_found = false;
  std::vector<Session> m_sessions;
};

// A sink that takes nothing: the reading only tells whether the text is JSON.
class NoRecords final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override { return {}; }
  void RootKey(std::string_view) override {}
  void Take(std::size_t, std::span<const std::size_t>, Json) override {}
};

// "Not valid JSON: it breaks at line 3, column 17." Lines count those of the file.
std::string MalformedProblem(const StatsJson& json, std::string_view text, std::size_t at) {
  const std::string_view before = text.substr(0, at);
  const std::size_t lineStart = before.rfind('\n');
  const auto line = json.firstLine + std::count(before.begin(), before.end(), '\n');
  const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "Not valid JSON: it breaks at line " + std::to_string(line) + ", column " +
         std::to_string(column) + ".";
}

}  // namespace

bool IsSmsStats(std::string_view head) {
  std::string storage;
  const std::string_view text = StatsJsonOf(head, storage).text;
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos || text[first] != '{') return false;
  const std::size_t key = text.find_first_not_of(BLANKS, first + 1);
  if (key == std::string_view::npos) return false;
  return std::any_of(std::begin(ROOT_KEYS), std::end(ROOT_KEYS),
                     [&](std::string_view root) { return text.substr(key).starts_with(root); });
}

ResultsFile ReadSmsStats(std::string_view bytes, std::string_view file, const CodePage& fallback) {
  StatsHistory history(file);
  {
    std::string withoutComments;
    std::string storage;
    const StatsJson json = StatsJsonOf(bytes, withoutComments);
    const std::string_view text = JsonTextOf(json.text, fallback, storage);
    RecordSink* const sinks[] = {&history};
    const JsonReading reading = StreamRecords(text, sinks);
    switch (reading.outcome) {
      case JsonOutcome::Whole:
        break;
      case JsonOutcome::Cut:
        return Problem(ResultsStatus::NotResults, std::string(NOT_WHOLE));
      case JsonOutcome::TooDeep:
        return Problem(ResultsStatus::NotResults, std::string(TOO_DEEP));
      case JsonOutcome::Malformed:
        return Problem(ResultsStatus::NotResults, MalformedProblem(json, text, reading.errorAt));
    }
  }
  if (!history.Found()) return Problem(ResultsStatus::NotResults, std::string(NO_HISTORY));
  ResultsFile results;
  results.sessions = history.TakeSessions();
  if (results.sessions.empty()) return Problem(ResultsStatus::NoDriver, std::string(NO_CAR));
  results.status = ResultsStatus::Read;
  return results;
}

bool IsWholeSmsStats(std::string_view bytes) {
  std::string withoutComments;
  std::string storage;
  NoRecords none;
  RecordSink* const sinks[] = {&none};
  const std::string_view text =
      JsonTextOf(StatsJsonOf(bytes, withoutComments).text, Windows1252(), storage);
  return StreamRecords(text, sinks).outcome == JsonOutcome::Whole;
}

}  // namespace pitboard

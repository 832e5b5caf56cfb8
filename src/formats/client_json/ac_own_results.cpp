/*
 * Collects the pieces of one Assetto Corsa results document as a JSON stream hands them over, then
 * turns them into sessions. Take files each value under its session and car index in m_sessions,
 * while names and track wait in their own members. Nothing is joined until TakeSessions runs
 * MakeSession on each session, so a type or player list that comes after the laps still counts.
 * TakeSessions therefore belongs after the whole document has been streamed.
 */
#include "formats/client_json/ac_own_results.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "formats/game_lists/track_names.h"

namespace pitboard {
namespace {

constexpr std::string_view GAME = "Assetto Corsa";
// A lap time from this on is no time.
constexpr int64_t NO_TIME_FROM = std::numeric_limits<int32_t>::max();
constexpr int64_t PRACTICE_TYPE = 1;
constexpr int64_t QUALIFYING_TYPE = 2;
constexpr int64_t RACE_TYPE = 3;

constexpr std::string_view TRACK[] = {"track"};
constexpr std::string_view PLAYER[] = {"players", ANY_ELEMENT};
constexpr std::string_view TYPE[] = {"sessions", ANY_ELEMENT, "type"};
constexpr std::string_view LAP[] = {"sessions", ANY_ELEMENT, "laps", ANY_ELEMENT};
constexpr std::string_view LAPS_TOTAL[] = {"sessions", ANY_ELEMENT, "lapstotal"};
constexpr std::string_view BEST_LAP[] = {"sessions", ANY_ELEMENT, "bestLaps", ANY_ELEMENT};
constexpr std::string_view RACE_RESULT[] = {"sessions", ANY_ELEMENT, "raceResult"};
enum Path : std::size_t {
  TRACK_PATH,
  PLAYER_PATH,
  TYPE_PATH,
  LAP_PATH,
  LAPS_TOTAL_PATH,
  BEST_LAP_PATH,
  RACE_RESULT_PATH
};
// In the order of the Path values: Take gets a path as a number and switches on those, so a new
// path goes at the same place in both.
constexpr RecordPath PATHS[] = {TRACK, PLAYER, TYPE, LAP, LAPS_TOTAL, BEST_LAP, RACE_RESULT};

// A missing type matches neither constant and so reads as practice.
SessionKind KindOf(const std::optional<int64_t>& type) {
  if (type == RACE_TYPE) return SessionKind::Race;
  if (type == QUALIFYING_TYPE) return SessionKind::Qualifying;
  return SessionKind::Practice;  // PRACTICE_TYPE: also hotlap and drift
}

std::optional<int> CountOf(const Json* value) {
  const std::optional<int64_t> count = IntegerOf(value);
  if (!count || *count < 0 || *count > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*count);
}

// The sum of a car's lap times when every lap has one.
std::optional<int64_t> RaceTimeOf(const std::vector<LapResult>& laps) {
  // Summed in 64 bits, since laps that each fit 32 bits can exceed them together. One lap without
  // a time voids the sum, and no laps give nullopt rather than 0.
  int64_t total = 0;
  for (const LapResult& lap : laps) {
    if (!lap.ms) return std::nullopt;
    total += *lap.ms;
  }
  return laps.empty() ? std::nullopt : std::optional<int64_t>(total);
}

}  // namespace

std::span<const RecordPath> AcOwnResults::Paths() const { return PATHS; }

void AcOwnResults::RootKey(std::string_view key) {
  if (key == "number_of_sessions") m_found = true;
}

AcOwnResults::SessionCars& AcOwnResults::SessionAt(std::span<const std::size_t> elements) {
  const std::size_t index = elements.empty() ? 0 : elements.front();
  // Growing moves the sessions, so a reference from an earlier call must not be kept across this
  // one. Indexes skipped over become empty sessions, which TakeSessions drops.
  if (index >= m_sessions.size()) m_sessions.resize(index + 1);
  return m_sessions[index];
}

AcOwnResults::Car* AcOwnResults::CarOf(SessionCars& session, const Json* index) {
  const std::optional<int64_t> car = IntegerOf(index);
  // Negative indexes are no car, such as a -1 in `raceResult`. Any other index adds the car if it
  // is new, whether or not a player stands at it.
  if (!car || *car < 0) return nullptr;
  return &session.cars[*car];
}

void AcOwnResults::Take(std::size_t path, std::span<const std::size_t> elements, Json value) {
  switch (path) {
    case TRACK_PATH:
      m_track = TextOf(&value);
      return;
    case PLAYER_PATH:
      // Added even without a name or car, because the position in m_players is the car index that
      // laps refer to.
      m_players.push_back({TextOf(Member(value, "name")), TextOf(Member(value, "car"))});
      return;
    case TYPE_PATH:
      SessionAt(elements).type = IntegerOf(&value);
      return;
    case LAPS_TOTAL_PATH: {
      SessionCars& session = SessionAt(elements);
      const std::vector<Json>& totals = ElementsOf(&value);
      // The position is the car: [2, 2, 1, 0] gives car 2 one lap. An unusable entry is skipped
      // without shifting those behind it.
      for (std::size_t car = 0; car < totals.size(); ++car) {
        if (const std::optional<int> laps = CountOf(&totals[car])) {
          session.cars[static_cast<int64_t>(car)].lapsTotal = laps;
        }
      }
      return;
    }
    case RACE_RESULT_PATH:
      for (const Json& index : ElementsOf(&value)) {
        if (Car* car = CarOf(SessionAt(elements), &index)) car->inRaceResult = true;
      }
      return;
    case BEST_LAP_PATH:
      if (Car* car = CarOf(SessionAt(elements), Member(value, "car"))) {
        car->bestLapMs = TimeOf(Member(value, "time"), NO_TIME_FROM);
      }
      return;
    case LAP_PATH:
      break;
  }
  Car* car = CarOf(SessionAt(elements), Member(value, "car"));
  if (!car) return;
  LapResult& lap = car->laps.emplace_back();
  lap.ms = TimeOf(Member(value, "time"), NO_TIME_FROM);
  for (const Json& sector : ElementsOf(Member(value, "sectors"))) {
    lap.sectorsMs.push_back(TimeOf(&sector, NO_TIME_FROM));
  }
  // Without a count the lap keeps its default validity and the car's cuts stay unset, which
  // differs from a counted 0.
  if (const std::optional<int> cuts = CountOf(Member(value, "cuts"))) {
    lap.valid = *cuts == 0;
    const int64_t total = int64_t{car->cuts.value_or(0)} + *cuts;
    car->cuts = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
  }
  lap.compound = TextOf(Member(value, "tyre"));
}

Session AcOwnResults::MakeSession(SessionCars& cars) const {
  Session session;
  session.kind = KindOf(cars.type);
  const bool race = session.kind == SessionKind::Race;
  for (auto& [index, car] : cars.cars) {
    // A `lapstotal` entry alone doesn't make a car take part. In a race, a place in `raceResult`
    // does, which keeps a car that never finished a lap.
    const bool tookPart = !car.laps.empty() || car.bestLapMs || (race && car.inRaceResult);
    if (!tookPart) continue;
    DriverResult& result = session.results.emplace_back();
    // Slots count from 1. The index is capped one below the int maximum first, so that adding 1
    // can't overflow.
    result.slot =
        static_cast<int>(std::min<int64_t>(index, std::numeric_limits<int>::max() - 1)) + 1;
    const Player* player = static_cast<uint64_t>(index) < m_players.size()
                               ? &m_players[static_cast<std::size_t>(index)]
                               : nullptr;
    result.name = player && player->name ? *player->name : "Car " + std::to_string(index + 1);
    if (player) result.vehicle = player->car;
    result.laps = car.lapsTotal.value_or(static_cast<int>(car.laps.size()));
    result.cuts = car.cuts;
    if (car.laps.empty()) result.loggedBestLapMs = car.bestLapMs;
    if (race) {
      result.raceTimeMs = RaceTimeOf(car.laps);
      // Each lap began when the ones before it ended, as long as they have a time.
      std::optional<int64_t> start = 0;
      for (LapResult& lap : car.laps) {
        // Laps of 100000 and 99000 ms start at 0 and 100000. After a lap without a time, `start`
        // stays empty for the rest of the race.
        if (start && *start <= std::numeric_limits<int32_t>::max()) {
          lap.loggedElapsedMs = static_cast<int32_t>(*start);
        }
        start = lap.ms && start ? std::optional<int64_t>(*start + *lap.ms) : std::nullopt;
      }
      if (result.laps == 0) result.statusAsRead = DriverStatus::Dnf;
    }
    // Moved last, as the lap count, race time and lap starts above still read car.laps.
    result.lapTimes = std::move(car.laps);
  }
  if (session.results.empty()) return session;
  session.lapElapsedIsLapStart = race;
  session.game = std::string(GAME);
  session.track = NamedTrack(m_track, AcTrackName);
  return session;
}

std::vector<Session> AcOwnResults::TakeSessions(std::string_view file) {
  std::vector<Session> sessions;
  for (SessionCars& cars : m_sessions) {
    Session session = MakeSession(cars);
    if (session.results.empty()) continue;
    session.file = std::string(file);
    // Counts only the sessions kept, so a dropped one leaves no gap in the numbers.
    session.indexInFile = static_cast<int>(sessions.size()) + 1;
    sessions.push_back(std::move(session));
  }
  m_sessions.clear();
  return sessions;
}

}  // namespace pitboard

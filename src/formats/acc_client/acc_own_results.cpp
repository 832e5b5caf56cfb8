#include "formats/acc_client/acc_own_results.h"

#include <limits>
#include <utility>

#include "formats/kit/crew.h"
#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::string_view GAME = "Assetto Corsa Competizione";
// The account the game writes for a car the computer drives.
constexpr std::string_view AI_ACCOUNT = "0";

// A lap's `flags`, bit by bit.
constexpr int64_t INVALID_FLAG = 1;  // a cut: no best lap
constexpr int64_t PIT_IN_FLAG = 8;   // it ended in the pit lane
constexpr int64_t NOT_A_FLAG = -1;

constexpr std::string_view SESSION_TYPE[] = {"sessionDef", "sessionType"};
constexpr std::string_view LINE[] = {"snapShot", "leaderBoardLines", ANY_ELEMENT};
constexpr std::string_view LAP[] = {"laps", ANY_ELEMENT};
enum Path : std::size_t { SESSION_TYPE_PATH, LINE_PATH, LAP_PATH };
constexpr RecordPath PATHS[] = {SESSION_TYPE, LINE, LAP};

using LapEnds = std::vector<std::optional<int64_t>>;

// The account of every driver of the line, when they are all one player's: the
// game lists the player once for each driver slot of his car.
std::optional<std::string> OnePlayer(const Json& line) {
  std::optional<std::string> player;
  const std::vector<Json>& drivers = ElementsOf(Member(line, "car", "drivers"));
  for (const Json& driver : drivers) {
    std::optional<std::string> account = TextOf(Member(driver, "playerId"));
    if (!account || *account == AI_ACCOUNT || (player && *player != *account)) return std::nullopt;
    player = std::move(account);
  }
  return player;
}

// The car that leads the race: the most laps, then the first to end the last.
std::optional<std::size_t> RaceLeader(const std::vector<AccLine>& cars,
                                      const std::vector<LapEnds>& ends) {
  std::optional<std::size_t> leader;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const DriverResult& car = cars[i].result;
    if (car.laps < 1 || car.lapTimes.size() != static_cast<std::size_t>(car.laps) ||
        !ends[i].back()) {
      continue;
    }
    if (!leader) {
      leader = i;
      continue;
    }
    const int leaderLaps = cars[*leader].result.laps;
    if (car.laps > leaderLaps ||
        (car.laps == leaderLaps && *ends[i].back() < *ends[*leader].back())) {
      leader = i;
    }
  }
  return leader;
}

// The file's `totalTime` doesn't bear out the leaderboard's own order (it counts
// from a moment of each car's own), but every lap's end is on one clock. The
// race starts when its leader began his first lap; a car's race time is when it
// ended its last lap, and each lap began when the one before it ended. False
// (and the race times of `totalTime` kept) where the laps can't tell.
bool SetRaceClock(std::vector<AccLine>& cars, const std::vector<LapEnds>& ends) {
  const std::optional<std::size_t> leader = RaceLeader(cars, ends);
  if (!leader) return false;
  const LapResult& firstLap = cars[*leader].result.lapTimes.front();
  const std::optional<int64_t>& firstEnd = ends[*leader].front();
  if (!firstLap.ms || !firstEnd) return false;
  const int64_t start = *firstEnd - *firstLap.ms;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    DriverResult& car = cars[i].result;
    car.raceTimeMs.reset();
    const bool lastIsLaps =
        car.laps > 0 && car.lapTimes.size() == static_cast<std::size_t>(car.laps);
    if (lastIsLaps && ends[i].back() && *ends[i].back() >= start) {
      car.raceTimeMs = *ends[i].back() - start;
    }
    for (std::size_t lap = 1; lap < car.lapTimes.size(); ++lap) {
      const std::optional<int64_t>& began = ends[i][lap - 1];
      if (began && *began >= start) car.lapTimes[lap].loggedElapsedMs = LapMs(*began - start);
    }
  }
  cars[*leader].result.lapTimes.front().loggedElapsedMs = 0;
  return true;
}

}  // namespace

std::span<const RecordPath> AccOwnResults::Paths() const { return PATHS; }

void AccOwnResults::RootKey(std::string_view key) {
  if (key == "snapShot") m_found = true;
}

void AccOwnResults::Take(std::size_t path, std::span<const std::size_t>, Json value) {
  switch (path) {
    case SESSION_TYPE_PATH:
      m_sessionType = std::move(value);
      break;
    case LINE_PATH:
      TakeLine(value);
      break;
    case LAP_PATH:
      TakeLap(value);
      break;
  }
}

void AccOwnResults::TakeLine(const Json& line) {
  AccLine car = ReadAccLine(line);
  if (car.carId && !m_carIndex.emplace(*car.carId, m_cars.size()).second) return;
  car.result.player = OnePlayer(line);
  if (car.result.player && car.crew.size() > 1) car.crew.resize(1);
  m_cars.push_back(std::move(car));
  m_lapEnds.emplace_back();
  if (!m_cars.back().carId) return;
  if (const auto waiting = m_waitingLaps.find(*m_cars.back().carId);
      waiting != m_waitingLaps.end()) {
    for (Lap& lap : waiting->second) AddLap(m_cars.size() - 1, std::move(lap));
    m_waitingLaps.erase(waiting);
  }
}

void AccOwnResults::TakeLap(const Json& lap) {
  // A lap belongs to the car of its `carId`: without one it belongs to none.
  const std::optional<int64_t> carId = IntegerOf(Member(lap, "carId"));
  if (!carId) return;
  Lap taken{IntegerOf(Member(lap, "driverId")), IntegerOf(Member(lap, "timestampMS")), {}};
  taken.lap.ms = TimeOf(Member(lap, "lapTime"), ACC_NO_TIME_FROM);
  for (const Json& split : ElementsOf(Member(lap, "splits"))) {
    taken.lap.sectorsMs.push_back(TimeOf(&split, ACC_NO_TIME_FROM));
  }
  const int64_t flags = IntegerOf(Member(lap, "flags")).value_or(NOT_A_FLAG);
  if (flags != NOT_A_FLAG) {
    taken.lap.valid = (flags & INVALID_FLAG) == 0;
    taken.lap.pit = (flags & PIT_IN_FLAG) != 0;
  }
  const auto car = m_carIndex.find(*carId);
  if (car != m_carIndex.end()) {
    AddLap(car->second, std::move(taken));
  } else {
    m_waitingLaps[*carId].push_back(std::move(taken));
  }
}

void AccOwnResults::AddLap(std::size_t car, Lap lap) {
  if (lap.driverIndex && *lap.driverIndex >= 0 &&
      *lap.driverIndex <= std::numeric_limits<int>::max()) {
    lap.lap.driver = static_cast<int>(*lap.driverIndex);
  }
  m_cars[car].result.lapTimes.push_back(std::move(lap.lap));
  m_lapEnds[car].push_back(lap.endMs);
}

std::vector<Session> AccOwnResults::TakeSessions(std::string_view file) {
  if (m_cars.empty()) return {};
  Session session;
  // The game writes the number; the file's name is the player's choice.
  std::optional<SessionKind> kind = AccKindOfNumber(m_sessionType);
  if (!kind) kind = AccKindOf(m_sessionType, file);
  session.kind = kind.value_or(SessionKind::Practice);
  session.file = std::string(file);
  session.game = std::string(GAME);
  m_waitingLaps.clear();  // laps of no car on the leaderboard
  for (AccLine& car : m_cars) {
    if (!car.lapCountGiven) car.result.laps = static_cast<int>(car.result.lapTimes.size());
  }
  if (session.kind == SessionKind::Race)
    session.lapElapsedIsLapStart = SetRaceClock(m_cars, m_lapEnds);
  session.results.reserve(m_cars.size());
  for (AccLine& car : m_cars) {
    SetCrew(car.result, std::move(car.crew));
    session.results.push_back(std::move(car.result));
  }
  m_cars.clear();
  m_lapEnds.clear();
  m_carIndex.clear();
  std::vector<Session> sessions;
  sessions.push_back(std::move(session));
  return sessions;
}

}  // namespace pitboard

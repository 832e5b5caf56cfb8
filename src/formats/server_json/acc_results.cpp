/*
 * Builds one Session from the parts of a results document, which Take receives one by one with the
 * index of their path in PATHS. Leaderboard lines become m_cars, and m_carIndex maps a `carId` to
 * a place in that vector. Laps join their car by that map or wait in m_waitingLaps until its line
 * comes, so laps and lines may stand in either order. Penalties are kept as text with their
 * `carId` until TakeSessions, which must run after the last Take: it moves the cars into the
 * session and empties what was gathered.
 */
#include "formats/server_json/acc_results.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "formats/game_lists/track_names.h"
#include "formats/kit/crew.h"
#include "formats/kit/iso_date.h"
#include "formats/server_json/acc_line.h"

namespace pitboard {
namespace {

constexpr std::string_view GAME = "Assetto Corsa Competizione";
constexpr std::string_view DISQUALIFIED = "Disqualified";

constexpr std::string_view SESSION_TYPE[] = {"sessionType"};
constexpr std::string_view TRACK_NAME[] = {"trackName"};
constexpr std::string_view LINE[] = {"sessionResult", "leaderBoardLines", ANY_ELEMENT};
constexpr std::string_view LAP[] = {"laps", ANY_ELEMENT};
constexpr std::string_view PENALTY[] = {"penalties", ANY_ELEMENT};
constexpr std::string_view POST_RACE_PENALTY[] = {"post_race_penalties", ANY_ELEMENT};
// The enumerators are indexes into PATHS and must keep its order, since Take switches on that
// index.
enum Path : std::size_t {
  SESSION_TYPE_PATH,
  TRACK_NAME_PATH,
  LINE_PATH,
  LAP_PATH,
  PENALTY_PATH,
  POST_RACE_PENALTY_PATH
};
constexpr RecordPath PATHS[] = {SESSION_TYPE, TRACK_NAME, LINE, LAP, PENALTY, POST_RACE_PENALTY};

std::string NumberText(int64_t number) {
  // digits10 is 18 for int64_t, so this is 20 characters: the 19 digits of the longest number and
  // a minus sign. No terminator is needed, as to_chars returns the end.
  char digits[std::numeric_limits<int64_t>::digits10 + 2];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// The date of a name "191003_235558_R": 2019-10-03T23:55:58.
std::optional<std::string> FileDate(std::string_view file) {
  constexpr std::size_t DIGITS = 6;
  const std::string_view stem = FileStem(file);
  // Two groups of six digits and the underscore make 13 characters; what follows them, such as
  // "_R", is not looked at.
  if (stem.size() < 2 * DIGITS + 1 || stem[DIGITS] != '_') return std::nullopt;
  int numbers[6] = {};
  for (std::size_t i = 0; i < std::size(numbers); ++i) {
    // From the fourth number on, one more is added to step over the underscore: i = 2 reads at 4,
    // i = 3 at 7.
    const std::size_t at = i * 2 + (i >= 3 ? 1 : 0);
    const char* first = stem.data() + at;
    if (!std::isdigit(static_cast<unsigned char>(first[0])) ||
        !std::isdigit(static_cast<unsigned char>(first[1]))) {
      return std::nullopt;
    }
    numbers[i] = (first[0] - '0') * 10 + (first[1] - '0');
  }
  constexpr int CENTURY = 2000;
  // Digits alone don't make a date: for "191303_235558" the month is 13 and IsoDateTimeOf gives
  // nothing.
  return IsoDateTimeOf(CENTURY + numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                       numbers[5]);
}

// Builds for example "After the race: Disqualified (Cutting), violation in lap 2". A part whose
// key is missing is left out, but a missing `penalty` becomes the word "Penalty".
std::string PenaltyText(const Json& penalty, bool afterRace) {
  std::string text = afterRace ? "After the race: " : "";
  text.append(TextOf(Member(penalty, "penalty")).value_or("Penalty"));
  if (std::optional<std::string> reason = TextOf(Member(penalty, "reason"))) {
    text.append(" (").append(*reason).append(")");
  }
  const std::pair<std::string_view, std::string_view> laps[] = {
      {"violationInLap", ", violation in lap "}, {"clearedInLap", ", cleared in lap "}};
  for (const auto& [key, words] : laps) {
    if (std::optional<int64_t> lap = IntegerOf(Member(penalty, key))) {
      text.append(words).append(NumberText(*lap));
    }
  }
  return text;
}

}  // namespace

std::span<const RecordPath> AccResults::Paths() const { return PATHS; }

void AccResults::RootKey(std::string_view key) {
  if (key == "sessionResult") m_found = true;
}

void AccResults::Take(std::size_t path, std::span<const std::size_t>, Json value) {
  switch (path) {
    case SESSION_TYPE_PATH:  // some versions write it twice: the last holds
      m_sessionType = std::move(value);
      break;
    case TRACK_NAME_PATH:
      m_track = TextOf(&value);
      break;
    case LINE_PATH:
      TakeLine(value);
      break;
    case LAP_PATH:
      TakeLap(value);
      break;
    case PENALTY_PATH:
    case POST_RACE_PENALTY_PATH:
      TakePenalty(value, path == POST_RACE_PENALTY_PATH);
      break;
  }
}

void AccResults::TakeLine(const Json& line) {
  AccLine car = ReadAccLine(line);
  // The emplace stores the index the car will get from the push_back below, so nothing may be
  // added to m_cars in between. A second line with the same `carId` is dropped; a line without one
  // is kept, but no lap or penalty can reach it.
  if (car.carId && !m_carIndex.emplace(*car.carId, m_cars.size()).second) return;
  if (car.carId) {
    if (const auto waiting = m_waitingLaps.find(*car.carId); waiting != m_waitingLaps.end()) {
      // The laps that waited go in first, in file order, so laps read after this line follow them
      // and lap numbers stay right.
      for (Lap& lap : waiting->second) AddLap(car, std::move(lap));
      m_waitingLaps.erase(waiting);
    }
  }
  m_cars.push_back(std::move(car));
}

void AccResults::TakeLap(const Json& lap) {
  // A lap belongs to the car of its `carId`: without one it belongs to none.
  const std::optional<int64_t> carId = IntegerOf(Member(lap, "carId"));
  if (!carId) return;
  // The driver's index is kept as read, because the crew it points into may not be known yet;
  // AddLap checks it.
  Lap taken{IntegerOf(Member(lap, "driverIndex")), {}};
  taken.lap.ms = TimeOf(Member(lap, "laptime"), ACC_NO_TIME_FROM);
  for (const Json& split : ElementsOf(Member(lap, "splits"))) {
    // A split without a time still takes its place, so the later sectors keep their numbers.
    taken.lap.sectorsMs.push_back(TimeOf(&split, ACC_NO_TIME_FROM));
  }
  taken.lap.valid = FlagOf(Member(lap, "isValidForBest")).value_or(true);
  const auto car = m_carIndex.find(*carId);
  if (car != m_carIndex.end()) {
    AddLap(m_cars[car->second], std::move(taken));
  } else {
    m_waitingLaps[*carId].push_back(std::move(taken));
  }
}

void AccResults::AddLap(AccLine& car, Lap lap) {
  // An index outside the crew leaves the lap's driver unset here, but the lap still counts for the
  // car.
  if (lap.driverIndex && *lap.driverIndex >= 0 &&
      *lap.driverIndex < static_cast<int64_t>(car.crew.size())) {
    lap.lap.driver = static_cast<int>(*lap.driverIndex);
  }
  car.result.lapTimes.push_back(std::move(lap.lap));
}

void AccResults::TakePenalty(const Json& penalty, bool afterRace) {
  m_penalties.push_back({IntegerOf(Member(penalty, "carId")), PenaltyText(penalty, afterRace),
                         TextOf(Member(penalty, "penalty")) == DISQUALIFIED});
}

void AccResults::AddPenalties(Session& session) {
  for (Penalty& penalty : m_penalties) {
    const auto car = penalty.carId ? m_carIndex.find(*penalty.carId) : m_carIndex.end();
    std::string driver;
    if (car != m_carIndex.end()) {
      // m_carIndex holds places in m_cars; they fit session.results too, because TakeSessions
      // copies the cars over in the same order.
      DriverResult& result = session.results[car->second];
      if (penalty.disqualifies) result.statusAsRead = DriverStatus::Dq;
      driver = result.name;
    } else if (penalty.carId) {
      // The car has no leaderboard line, so its id stands in for a name, as in "car 1009".
      driver = "car " + NumberText(*penalty.carId);
    }
    session.penalties.push_back({std::nullopt, std::move(driver), std::move(penalty.text)});
  }
  m_penalties.clear();
}

std::vector<Session> AccResults::TakeSessions(std::string_view file) {
  if (m_cars.empty()) return {};
  Session session;
  session.kind = AccKindOf(m_sessionType, file).value_or(SessionKind::Practice);
  session.file = std::string(file);
  session.game = std::string(GAME);
  session.isoDate = FileDate(file);
  // FileDate gave a date, so the stem has at least these 13 characters, "191003_235558".
  if (session.isoDate) session.dateText = std::string(FileStem(file).substr(0, 13));
  session.track = NamedTrack(m_track, AccTrackName);
  m_waitingLaps.clear();  // laps of no car on the leaderboard
  session.results.reserve(m_cars.size());
  for (AccLine& car : m_cars) {
    DriverResult& result = car.result;
    // The crew is moved away only now, since AddLap needs its size for every lap.
    SetCrew(result, std::move(car.crew));
    // Without a count of its own, the car gets the number of laps linked to it, untimed ones
    // included.
    if (!car.lapCountGiven) result.laps = static_cast<int>(result.lapTimes.size());
    session.results.push_back(std::move(result));
  }
  // This needs the finished results for names and statuses, and m_carIndex before it is cleared
  // below.
  AddPenalties(session);
  m_cars.clear();
  m_carIndex.clear();
  std::vector<Session> sessions;
  sessions.push_back(std::move(session));
  return sessions;
}

}  // namespace pitboard

/*
 * Gathers the pieces of one Assetto Corsa results file and turns them into at most one session.
 * Take hands each JSON value to the method for its path; rows and laps meet in CarOf, which finds
 * or creates their car, while collisions wait in a list of their own. The entry list has to come
 * before a car's first row or lap, because CarOf looks up the slot just once, when it creates the
 * car. TakeSessions then builds the results before the incidents, since Results stores the names
 * that Incidents looks up.
 */
#include "formats/server_json/ac_results.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "formats/game_lists/track_names.h"
#include "formats/kit/crew.h"
#include "formats/kit/iso_date.h"
#include "formats/kit/words.h"
#include "session/incidents.h"

namespace pitboard {
namespace {

constexpr std::string_view GAME = "Assetto Corsa";
constexpr int64_t NO_TIME_FROM = 999999999;
constexpr std::string_view COLLISION_WITH_CAR = "COLLISION_WITH_CAR";
constexpr std::string_view COLLISION_WITH_ENV = "COLLISION_WITH_ENV";

constexpr std::string_view TYPE[] = {"Type"};
constexpr std::string_view TRACK_NAME[] = {"TrackName"};
constexpr std::string_view TRACK_CONFIG[] = {"TrackConfig"};
constexpr std::string_view CAR[] = {"Cars", ANY_ELEMENT};
constexpr std::string_view ROW[] = {"Result", ANY_ELEMENT};
constexpr std::string_view LAP[] = {"Laps", ANY_ELEMENT};
constexpr std::string_view EVENT[] = {"Events", ANY_ELEMENT};
// These values index PATHS, and Take gets such an index as its `path`, so both lists must keep the
// same order.
enum Path : std::size_t {
  TYPE_PATH,
  TRACK_NAME_PATH,
  TRACK_CONFIG_PATH,
  CAR_PATH,
  ROW_PATH,
  LAP_PATH,
  EVENT_PATH
};
constexpr RecordPath PATHS[] = {TYPE, TRACK_NAME, TRACK_CONFIG, CAR, ROW, LAP, EVENT};

// The "driver " prefix keeps a driver named "12" apart from the car with `CarId` 12.
std::string KeyOf(const std::optional<int64_t>& carId, const std::optional<std::string>& driver) {
  if (!carId) return "driver " + driver.value_or("");
  // `digits10` is 18 for int64, so this makes 20 characters: the 19 digits of the longest value
  // and a minus sign.
  char digits[std::numeric_limits<int64_t>::digits10 + 2];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, *carId).ptr);
}

// The date of a name "2019_2_15_21_16_RACE": 2019-02-15T21:16:00, and the part
// that gives it.
std::optional<std::pair<std::string, std::string>> FileDate(std::string_view file) {
  constexpr std::size_t NUMBERS = 5;
  std::string_view rest = FileStem(file);
  int numbers[NUMBERS] = {};
  for (int& number : numbers) {
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // Every number needs an underscore after it, so a name that ends with the fifth number gives
    // no date.
    if (error != std::errc() || end == rest.data() + rest.size() || *end != '_')
      return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()) + 1);
  }
  std::optional<std::string> iso =
      IsoDateTimeOf(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], 0);
  if (!iso) return std::nullopt;
  const std::string_view stem = FileStem(file);
  // What is left in `rest` is the part after the date, and the 1 is the underscore before it: for
  // "2019_2_15_21_16_RACE" that is 20 - 4 - 1 = 15 characters, "2019_2_15_21_16".
  return std::pair{*iso, std::string(stem.substr(0, stem.size() - rest.size() - 1))};
}

}  // namespace

std::size_t AcResults::Crew::IndexOf(const std::string& name,
                                     const std::optional<std::string>& account) {
  // `emplace` changes nothing for a known name, so the account that came with its first mention
  // stays. A new name gets the current size as its index, which is where the two pushes below put
  // it.
  const auto [found, added] = index.emplace(name, names.size());
  if (added) {
    names.push_back(name);
    accounts.push_back(account);
  }
  return found->second;
}

std::span<const RecordPath> AcResults::Paths() const { return PATHS; }

void AcResults::RootKey(std::string_view key) {
  // The key alone is enough, even when no row follows under it.
  if (key == "Result") m_found = true;
}

void AcResults::Take(std::size_t path, std::span<const std::size_t>, Json value) {
  switch (path) {
    case TYPE_PATH:
      m_type = TextOf(&value);
      break;
    case TRACK_NAME_PATH:
      m_trackName = TextOf(&value);
      break;
    case TRACK_CONFIG_PATH:
      m_trackConfig = TextOf(&value);
      break;
    case CAR_PATH:
      TakeSlot(value);
      break;
    case ROW_PATH:
      TakeRow(value);
      break;
    case LAP_PATH:
      TakeLap(value);
      break;
    case EVENT_PATH:
      TakeEvent(value);
      break;
  }
}

void AcResults::TakeSlot(const Json& car) {
  const std::optional<int64_t> carId = IntegerOf(Member(car, "CarId"));
  // Without a `CarId` no row or lap could be matched to the slot.
  if (!carId) return;
  m_slots[*carId] = {TextOf(Member(car, "Model")), TextOf(Member(car, "Driver", "Team"))};
}

// Finds the car of a row or lap, or adds it with what the entry list knows of its slot. The
// reference holds until the next call, because a new car can make `m_cars` move its elements; the
// index map therefore stores positions and not pointers.
AcResults::Car& AcResults::CarOf(const std::optional<int64_t>& carId,
                                 const std::optional<std::string>& driver) {
  const auto [found, added] = m_carIndex.emplace(KeyOf(carId, driver), m_cars.size());
  if (!added) return m_cars[found->second];
  Car& car = m_cars.emplace_back();
  car.carId = carId;
  // `slot` is an int, so an id that doesn't fit leaves it unset; `carId` keeps the full value for
  // the lookups.
  if (carId && *carId >= 0 && *carId <= std::numeric_limits<int>::max()) {
    car.result.slot = static_cast<int>(*carId);
  }
  if (const auto slot = carId ? m_slots.find(*carId) : m_slots.end(); slot != m_slots.end()) {
    car.result.vehicle = slot->second.model;
    car.result.team = slot->second.team;
  }
  return car;
}

void AcResults::TakeRow(const Json& row) {
  const std::optional<std::string> driver = TextOf(Member(row, "DriverName"));
  Car& car = CarOf(IntegerOf(Member(row, "CarId")), driver);
  DriverResult& result = car.result;
  // A row's model replaces the entry list's, whereas a lap's model just fills a gap.
  if (std::optional<std::string> model = TextOf(Member(row, "CarModel"))) result.vehicle = model;
  // Kept apart from `crew`: rows can come before laps, and a name added there now would push the
  // drivers of the laps out of their order.
  if (driver) car.rowDrivers.IndexOf(*driver, TextOf(Member(row, "DriverGuid")));
  const std::optional<int32_t> bestLapMs = TimeOf(Member(row, "BestLap"), NO_TIME_FROM);
  // Several rows can name one car; the lowest best lap counts, but the first total time stays.
  if (bestLapMs && (!result.loggedBestLapMs || *bestLapMs < *result.loggedBestLapMs)) {
    result.loggedBestLapMs = bestLapMs;
  }
  const std::optional<int32_t> totalTimeMs = TimeOf(Member(row, "TotalTime"), NO_TIME_FROM);
  if (!result.raceTimeMs) result.raceTimeMs = totalTimeMs;
  // A row with neither time doesn't count as taking part, since a slot nobody used has a row too.
  car.tookPart = car.tookPart || bestLapMs || totalTimeMs;
}

void AcResults::TakeLap(const Json& lap) {
  const std::optional<std::string> driver = TextOf(Member(lap, "DriverName"));
  Car& car = CarOf(IntegerOf(Member(lap, "CarId")), driver);
  if (!car.result.vehicle) car.result.vehicle = TextOf(Member(lap, "CarModel"));
  LapResult& taken = car.result.lapTimes.emplace_back();
  taken.ms = TimeOf(Member(lap, "LapTime"), NO_TIME_FROM);
  for (const Json& sector : ElementsOf(Member(lap, "Sectors"))) {
    taken.sectorsMs.push_back(TimeOf(&sector, NO_TIME_FROM));
  }
  // A lap without `Cuts` counts as one with none, so it is valid.
  taken.valid = IntegerOf(Member(lap, "Cuts")).value_or(0) <= 0;
  taken.compound = TextOf(Member(lap, "Tyre"));
  // The lap stores its driver's position in `crew`, so names may be added to that list later but
  // not reordered. A lap that names no driver goes under an empty name.
  taken.driver =
      static_cast<int>(car.crew.IndexOf(driver.value_or(""), TextOf(Member(lap, "DriverGuid"))));
  // `Timestamp` is when the lap ended.
  const std::optional<int64_t> end = IntegerOf(Member(lap, "Timestamp"));
  // Added even when the start stays unknown, because Results reads `lapStarts` and `lapTimes` with
  // the same index.
  std::optional<int64_t>& start = car.lapStarts.emplace_back();
  // A lap of 61000 ms that ended at 1061000 began at 1000000. An end smaller than the lap time
  // would give a negative start, so it gives none.
  if (end && taken.ms && *end >= *taken.ms) start = *end - *taken.ms;
  car.tookPart = true;
}

void AcResults::TakeEvent(const Json& event) {
  const std::optional<std::string> type = TextOf(Member(event, "Type"));
  if (type != COLLISION_WITH_CAR && type != COLLISION_WITH_ENV) return;
  Contact contact;
  contact.carId = IntegerOf(Member(event, "CarId"));
  contact.driver = TextOf(Member(event, "Driver", "Name"));
  // A hit on the environment can still carry `OtherCarId` -1 and an empty driver name. They are
  // not read, because Incidents takes a set value to mean that another car was involved.
  if (type == COLLISION_WITH_CAR) {
    contact.otherCarId = IntegerOf(Member(event, "OtherCarId"));
    contact.otherDriver = TextOf(Member(event, "OtherDriver", "Name"));
  }
  if (const Json* speed = Member(event, "ImpactSpeed"); speed && speed->is_number()) {
    contact.impactSpeed = speed->get<double>();
  }
  m_contacts.push_back(std::move(contact));
}

// Works in two passes, because the race's start is the earliest lap start of all the cars and must
// be known before a lap is placed against it. The results are moved out and the cars cleared, so a
// second call would return nothing.
std::vector<DriverResult> AcResults::Results(bool race) {
  // The race began when its first lap began.
  std::optional<int64_t> raceStart;
  for (const Car& car : m_cars) {
    for (const std::optional<int64_t>& start : car.lapStarts) {
      if (start) raceStart = std::min(raceStart.value_or(*start), *start);
    }
  }
  std::vector<DriverResult> results;
  for (Car& car : m_cars) {
    if (!car.tookPart) continue;
    DriverResult& result = car.result;
    // Who drove its laps, then whoever else its rows name.
    const Crew& rows = car.rowDrivers;
    for (std::size_t i = 0; i < rows.names.size(); ++i) {
      // Names that drove a lap are already there and keep their index, so the laps' driver numbers
      // stay right.
      car.crew.IndexOf(rows.names[i], rows.accounts[i]);
    }
    // With several drivers no single account stands for the car.
    if (car.crew.names.size() == 1) result.player = car.crew.accounts.front();
    SetCrew(result, car.crew.names);
    for (std::size_t i = 0; i < result.lapTimes.size(); ++i) {
      LapResult& lap = result.lapTimes[i];
      const std::optional<int64_t>& start = car.lapStarts[i];
      // `raceStart` is set whenever `start` is, as the pass above took this same lap into account.
      // A lap that began at 1123000 in a race that began at 1000000 gets 123000.
      if (race && start && *start - *raceStart <= std::numeric_limits<int32_t>::max()) {
        lap.loggedElapsedMs = static_cast<int32_t>(*start - *raceStart);
      }
    }
    result.laps = static_cast<int>(result.lapTimes.size());
    // Has to come after SetCrew, which settles the name, and before the move below empties
    // `result`.
    if (car.carId) m_names.emplace(*car.carId, result.name);
    results.push_back(std::move(result));
  }
  m_cars.clear();
  m_carIndex.clear();
  return results;
}

std::vector<Incident> AcResults::Incidents() const {
  // A car's result name; a driver who left without a result keeps his own.
  const auto nameOf = [&](const std::optional<int64_t>& carId,
                          const std::optional<std::string>& driver) {
    const auto found = carId ? m_names.find(*carId) : m_names.end();
    return found != m_names.end() ? found->second : driver.value_or("");
  };
  std::vector<Incident> reports;
  for (const Contact& contact : m_contacts) {
    Incident report;
    report.driver = nameOf(contact.carId, contact.driver);
    if (contact.otherCarId || contact.otherDriver) {
      report.other = nameOf(contact.otherCarId, contact.otherDriver);
    }
    report.kind = report.other ? IncidentKind::CarContact : IncidentKind::ObjectContact;
    report.strength = contact.impactSpeed;
    reports.push_back(std::move(report));
  }
  return MergeIncidents(reports);
}

std::vector<Session> AcResults::TakeSessions(std::string_view file) {
  Session session;
  // The file's own type decides; the ending of the file name is asked when that word is unknown or
  // missing, and practice is the last resort.
  session.kind = KindFromWord(m_type.value_or(""))
                     .value_or(KindFromFileSuffix(file).value_or(SessionKind::Practice));
  session.results = Results(session.kind == SessionKind::Race);
  // No car took part, so there is no session to return.
  if (session.results.empty()) return {};
  session.file = std::string(file);
  session.game = std::string(GAME);
  if (const auto date = FileDate(file)) std::tie(session.isoDate, session.dateText) = *date;
  session.track = TrackWithLayout(NamedTrack(m_trackName, AcTrackName), m_trackConfig);
  session.incidents = Incidents();
  std::vector<Session> sessions;
  sessions.push_back(std::move(session));
  return sessions;
}

}  // namespace pitboard

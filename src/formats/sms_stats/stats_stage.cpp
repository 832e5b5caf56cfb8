/*
 * Builds the Session of one stage in two passes. StageBuild's constructor reads the results lines
 * first and then the events in their order, gathering both under one Car for each pair of
 * participant id and refid. TakeSession then turns the cars that have a results line or a lap into
 * DriverResults, looking up names, vehicles and classes in the entry's participants, members and
 * setup. Laps move out of the cars on the way, so a StageBuild is good for one TakeSession call.
 */
#include "formats/sms_stats/stats_stage.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/kit/iso_date.h"
#include "session/incidents.h"

namespace pitboard {
namespace {

// Besides limiting times, this bounds lap counts and stage offsets in seconds: the casts to int
// then fit, and 2147483647 s times 1000 stays far inside int64_t.
constexpr int64_t NO_TIME_FROM = std::numeric_limits<int32_t>::max();
constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr std::string_view SECTOR_KEYS[] = {"Sector1Time", "Sector2Time", "Sector3Time"};

// A car of the stage: participant id and the member's refid (a participant id
// is given again to whoever joins after its car left).
using CarKey = std::pair<int64_t, int64_t>;

// A missing id becomes -1, so lines that lack both ids share the one car (-1, -1).
CarKey KeyOf(const Json& line) {
  return {IntegerOf(Member(line, "participantid")).value_or(-1),
          IntegerOf(Member(line, "refid")).value_or(-1)};
}

// A numeric id as the servers mean it, a signed 32-bit number; some write it
// unsigned.
std::optional<int32_t> IdOf(const Json* value) {
  const std::optional<int64_t> id = IntegerOf(value);
  // Accepts -2^31 up to 2^32 - 1. The cast through uint32_t folds the upper half onto the
  // negatives, 2147483648 becoming -2147483648, and leaves ids that were already signed as they
  // are.
  constexpr int64_t UNSIGNED_END = int64_t{1} << 32;
  if (!id || *id < std::numeric_limits<int32_t>::min() || *id >= UNSIGNED_END) return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(*id));
}

// A car as the stage's lines and events tell it.
struct Car {
  CarKey key;
  std::optional<std::string> name;   // as the line or event names it
  bool inResults = false;            // has a line in the stage's results
  const Json* attributes = nullptr;  // of that line; null without one
  std::vector<LapResult> laps;
  std::set<int64_t> lapIndexes;  // the laps' own numbers (from 0), where given
  // Lap events without a number can't be told apart, so each counts as a lap run.
  int unnumberedLaps = 0;
  // Only cuts met once the car was known; earlier ones wait in m_cutsBeforeLaps.
  int cuts = 0;
};

// An Impact with another car, as reported.
struct Contact {
  // An index into m_cars, since a pointer would dangle when the vector grows.
  std::size_t car = 0;
  int64_t otherParticipant = 0;
  std::optional<int64_t> timeMs;
  int lap = 1;
  std::optional<double> magnitude;
};

// Holds a reference to the entry and pointers into the stage's JSON, so both must outlive it.
class StageBuild {
 public:
  StageBuild(const StatsEntry& entry, std::string_view name, const Json& stage)
      : m_entry(entry), m_kind(KindOfStage(name)) {
    m_start = IntegerOf(Member(stage, "start_time"));
    // Results go before events so that their cars exist when cuts are counted, and so that m_cars
    // lists them ahead of those who only ran laps.
    for (const Json& line : ElementsOf(Member(stage, "results"))) {
      Car& car = CarOf(line);
      car.inResults = true;
      car.attributes = Member(line, "attributes");
      if (!car.name) car.name = TextOf(Member(line, "name"));
    }
    for (const Json& event : ElementsOf(Member(stage, "events"))) TakeEvent(event);
  }

  // A car known only from an Impact gets no result, but it can still name a side of an incident.
  std::optional<Session> TakeSession() {
    std::vector<DriverResult> results;
    for (Car& car : m_cars) {
      if (car.inResults || !car.laps.empty()) results.push_back(ResultOf(car));
    }
    if (results.empty()) return std::nullopt;
    Session session;
    session.kind = m_kind;
    session.game = std::string(SmsGameName(m_entry.game));
    if (m_start) session.isoDate = IsoDateOfSeconds(*m_start);
    session.dateText = session.isoDate;
    if (const std::optional<int32_t> track = IdOf(Member(m_entry.entry, "setup", "TrackId"))) {
      session.track = SmsName(m_entry.lists.tracks, *track);
    }
    // The laps have moved out by now; each contact noted its lap number when it was read.
    session.incidents = Incidents();
    session.results = std::move(results);
    return session;
  }

 private:
  // The size passed to emplace is the index a new car will get, and is ignored for a known key.
  // The returned reference holds only until the next call that adds a car.
  Car& CarOf(const Json& line) {
    const CarKey key = KeyOf(line);
    const auto [found, added] = m_index.emplace(key, m_cars.size());
    if (added) m_cars.emplace_back().key = key;
    return m_cars[found->second];
  }

  // Milliseconds from the stage's start, both times being in seconds: start 1000 and event 1150
  // give 150000. Requiring 0 <= start <= time before subtracting rules out overflow; without a
  // usable pair the result is nullopt.
  std::optional<int64_t> StageMs(const Json& event) const {
    const std::optional<int64_t> time = IntegerOf(Member(event, "time"));
    if (!time || !m_start || *m_start < 0 || *time < *m_start || *time - *m_start > NO_TIME_FROM) {
      return std::nullopt;
    }
    return (*time - *m_start) * MS_PER_SECOND;
  }

  void TakeEvent(const Json& event) {
    const std::optional<std::string> kind = TextOf(Member(event, "event_name"));
    if (!kind) return;
    const Json* attributes = Member(event, "attributes");
    if (*kind == "Lap") {
      Car& car = CarOf(event);
      if (!car.name) car.name = TextOf(Member(event, "name"));
      // A Lap event without attributes still adds a lap, one with no time.
      TakeLap(attributes ? *attributes : Json(), car);
    } else if (*kind == "CutTrackStart") {
      if (const auto found = m_index.find(KeyOf(event)); found != m_index.end()) {
        ++m_cars[found->second].cuts;
      } else {
        // A cut alone doesn't make a car. It is kept by key, and ResultOf adds it if the car turns
        // up later through a lap.
        ++m_cutsBeforeLaps[KeyOf(event)];
      }
    } else if (*kind == "Impact") {
      TakeImpact(event, attributes);
    }
  }

  static void TakeLap(const Json& attributes, Car& car) {
    LapResult& lap = car.laps.emplace_back();
    lap.ms = TimeOf(Member(attributes, "LapTime"), NO_TIME_FROM);
    // A missing sector keeps its empty place so the others stay in position; only when no sector
    // has a time is the list cleared.
    for (const std::string_view key : SECTOR_KEYS) {
      lap.sectorsMs.push_back(TimeOf(Member(attributes, key), NO_TIME_FROM));
    }
    if (std::none_of(lap.sectorsMs.begin(), lap.sectorsMs.end(),
                     [](const auto& s) { return s.has_value(); })) {
      lap.sectorsMs.clear();
    }
    lap.valid = IntegerOf(Member(attributes, "CountThisLapTimes")).value_or(1) != 0;
    if (const std::optional<int64_t> index = IntegerOf(Member(attributes, "Lap"))) {
      // A set, so a lap number reported twice counts once, while both lap times stay in `laps`.
      car.lapIndexes.insert(*index);
    } else {
      ++car.unnumberedLaps;
    }
  }

  void TakeImpact(const Json& event, const Json* attributes) {
    if (!attributes) return;
    const std::optional<int64_t> other = IntegerOf(Member(*attributes, "OtherParticipantId"));
    if (!other || *other < 0) return;  // a wall or an object
    Car& car = CarOf(event);
    if (!car.name) car.name = TextOf(Member(event, "name"));
    Contact contact;
    contact.car = m_index.at(car.key);
    contact.otherParticipant = *other;
    contact.timeMs = StageMs(event);
    // The lap under way, counted from 1: with one Lap event read before the impact it is 2. This
    // relies on events being taken in order.
    contact.lap = static_cast<int>(m_cars[contact.car].laps.size()) + 1;
    if (const Json* magnitude = Member(*attributes, "CollisionMagnitude");
        magnitude && magnitude->is_number()) {
      contact.magnitude = magnitude->get<double>();
    }
    m_contacts.push_back(contact);
  }

  // results[].name, else the member's name, else the participant's.
  std::string NameOf(const Car& car) const {
    if (car.name) return *car.name;
    if (std::optional<std::string> name = TextOf(Member(*MemberOf(car), "name"))) return *name;
    return TextOf(Member(*ParticipantOf(car.key.first), "Name")).value_or("");
  }

  // Points to a null Json when the refid has no member, so callers can dereference the result
  // unchecked; ParticipantOf does the same.
  const Json* MemberOf(const Car& car) const {
    static const Json NONE;
    const Json* member = Member(m_entry.entry, "members", std::to_string(car.key.second));
    return member ? member : &NONE;
  }

  const Json* ParticipantOf(int64_t id) const {
    static const Json NONE;
    const Json* participant = Member(m_entry.entry, "participants", std::to_string(id));
    return participant ? participant : &NONE;
  }

  // The first usable id wins: the results line's own, then the participant's, then the one in the
  // member's setup.
  std::optional<int32_t> VehicleOf(const Car& car, const Json& attributes) const {
    for (const Json* value :
         {Member(attributes, "VehicleId"), Member(*ParticipantOf(car.key.first), "VehicleId"),
          Member(*MemberOf(car), "setup", "VehicleId")}) {
      if (const std::optional<int32_t> id = IdOf(value)) return id;
    }
    return std::nullopt;
  }

  // The vehicle's class; for a vehicle the list lacks, the event's class when
  // it races one class only.
  std::optional<std::string> ClassOf(const SmsListEntry* vehicle) const {
    if (vehicle && !vehicle->vehicleClass.empty()) return std::string(vehicle->vehicleClass);
    const Json& entry = m_entry.entry;
    // With several classes in the event, its single class id would say nothing certain about this
    // car.
    if (IntegerOf(Member(entry, "setup", "MultiClassSlots")).value_or(0) > 0) return std::nullopt;
    const std::optional<int32_t> id = IdOf(Member(entry, "setup", "VehicleClassId"));
    if (!id) return std::nullopt;
    return SmsName(m_entry.lists.classes, *id);
  }

  // The car's result; its laps move into it.
  DriverResult ResultOf(Car& car) const {
    static const Json NO_ATTRIBUTES;
    const Json& attributes = car.attributes ? *car.attributes : NO_ATTRIBUTES;
    DriverResult result;
    result.name = NameOf(car);
    result.player = TextOf(Member(*MemberOf(car), "steamid"));
    if (const std::optional<int32_t> vehicle = VehicleOf(car, attributes)) {
      result.vehicle = SmsName(m_entry.lists.vehicles, *vehicle);
      result.carClass = ClassOf(FindSmsEntry(m_entry.lists.vehicles, *vehicle));
    } else {
      result.carClass = ClassOf(nullptr);
    }
    result.lapTimes = std::move(car.laps);
    const int lapsRun = static_cast<int>(car.lapIndexes.size()) + car.unnumberedLaps;
    const std::optional<int64_t> laps = IntegerOf(Member(attributes, "Lap"));
    // The server's count is preferred; a missing, negative or too large one gives way to the laps
    // seen in events.
    result.laps = car.inResults && laps && *laps >= 0 && *laps <= NO_TIME_FROM
                      ? static_cast<int>(*laps)
                      : lapsRun;
    result.loggedBestLapMs = TimeOf(Member(attributes, "FastestLapTime"), NO_TIME_FROM);
    auto cuts = m_cutsBeforeLaps.find(car.key);
    result.cuts = car.cuts + (cuts == m_cutsBeforeLaps.end() ? 0 : cuts->second);
    const std::optional<std::string> state = TextOf(Member(attributes, "State"));
    // Disqualification is noted in every kind of stage, the other states only in a race. There,
    // whatever isn't "Finished" is a DNF, including a car with no results line and so no state.
    if (state == "Disqualified") result.statusAsRead = DriverStatus::Dq;
    if (m_kind != SessionKind::Race) return result;
    if (state == "Finished") {
      result.statusAsRead = DriverStatus::Finished;
      // A non-finisher's TotalTime is when it stopped being scored.
      result.raceTimeMs = TimeOf(Member(attributes, "TotalTime"), NO_TIME_FROM);
    } else if (state != "Disqualified") {
      result.statusAsRead = DriverStatus::Dnf;
    }
    return result;
  }

  std::vector<Incident> Incidents() const {
    std::vector<Incident> reports;
    for (const Contact& contact : m_contacts) {
      Incident& report = reports.emplace_back();
      report.timeMs = contact.timeMs;
      report.lap = contact.lap;
      report.driver = NameOf(m_cars[contact.car]);
      report.other = OtherName(contact.otherParticipant);
      report.strength = contact.magnitude;
    }
    // Both cars may report the same contact, so the reports are merged.
    return MergeIncidents(reports);
  }

  // The name of the car of participant `id`: the first car of the stage with
  // that id, else the participant's own name.
  std::string OtherName(int64_t id) const {
    for (const Car& car : m_cars) {
      if (car.key.first == id) return NameOf(car);
    }
    return TextOf(Member(*ParticipantOf(id), "Name")).value_or(std::to_string(id));
  }

  // "2020-07-06T18:19:06" of unix seconds, UTC.
  static std::optional<std::string> IsoDateOfSeconds(int64_t seconds) {
    if (seconds < 0) return std::nullopt;
    // Days to a civil date (H. Hinnant's algorithm), 1970-01-01 being day 0.
    const int64_t days = seconds / SECONDS_PER_DAY + 719468;
    const int64_t era = days / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February close a March-based year, so they belong to the next calendar year: 369
    // + 1600 + 1 = 1970.
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year > std::numeric_limits<int>::max()) return std::nullopt;
    const int64_t second = seconds % SECONDS_PER_DAY;
    return IsoDateTimeOf(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                         static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                         static_cast<int>(second % 60));
  }

  const StatsEntry& m_entry;
  SessionKind m_kind;
  std::optional<int64_t> m_start;
  std::vector<Car> m_cars;
  std::map<CarKey, std::size_t> m_index;
  std::map<CarKey, int> m_cutsBeforeLaps;
  std::vector<Contact> m_contacts;
};

}  // namespace

SessionKind KindOfStage(std::string_view name) {
  // Drops the trailing number and the case, so "Race2" compares as "race"; a name that matches
  // nothing below counts as practice.
  std::string word(name);
  while (!word.empty() && std::isdigit(static_cast<unsigned char>(word.back()))) word.pop_back();
  for (char& letter : word) {
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  if (word == "race") return SessionKind::Race;
  if (word == "qualifying" || word == "qualify") return SessionKind::Qualifying;
  if (word == "warmup") return SessionKind::Warmup;
  return SessionKind::Practice;
}

std::optional<Session> SessionOfStage(const StatsEntry& entry, std::string_view name,
                                      const Json& stage) {
  return StageBuild(entry, name, stage).TakeSession();
}

}  // namespace pitboard

/*
 * Ties the cars a session's event stream mentions to the session's results and fills in its
 * incidents and penalties. SetStreamEvents indexes the results by name, turns contacts into
 * reports that MergeIncidents joins, and turns penalty texts into penalties. A car without a name
 * is looked up in SlotNames, which must have been given its sightings in stream order by then. The
 * time of an event decides between holders of one slot, between results of one name, and which lap
 * it fell in.
 */
#include "formats/rfactor_xml/stream_cars.h"

#include <algorithm>

#include "formats/rfactor_xml/stream_text.h"
#include "session/incidents.h"

namespace pitboard {
namespace {

// The results of a session by the names a stream may give them.
class ResultNames {
 public:
  // Keeps a reference to the results and stores their indexes, so they must not be added, removed
  // or reordered while this object is in use.
  explicit ResultNames(const Session& session) : m_results(session.results) {
    for (std::size_t i = 0; i < m_results.size(); ++i) {
      Add(m_results[i].name, i);
      // Crew members lead to the same result as the car's own name, so a stream that names one
      // driver of a shared car still finds it.
      for (const CarDriver& driver : m_results[i].drivers) Add(driver.name, i);
    }
  }

  // The result named `name` at `timeMs`; nullopt when none has the name.
  std::optional<std::size_t> Find(std::string_view name, std::optional<int64_t> timeMs) const {
    const auto found = m_byName.find(name);
    if (found == m_byName.end()) return std::nullopt;
    return Choose(found->second, timeMs);
  }

  // The result whose name the text starts with, the longest name first.
  std::optional<std::size_t> FindAtStart(std::string_view text,
                                         std::optional<int64_t> timeMs) const {
    const std::vector<std::size_t>* longest = nullptr;
    std::size_t longestSize = 0;
    for (const auto& [name, results] : m_byName) {
      if (name.size() < longestSize || !text.starts_with(name)) continue;
      // The name must end where a word does: "Ann" fits "Ann received" and "Ann(1)" but not "Anna
      // received".
      if (text.size() > name.size() && text[name.size()] != ' ' && text[name.size()] != '(') {
        continue;
      }
      longest = &results;
      longestSize = name.size();
    }
    if (!longest) return std::nullopt;
    return Choose(*longest, timeMs);
  }

  const DriverResult& operator[](std::size_t i) const { return m_results[i]; }

 private:
  void Add(const std::string& name, std::size_t result) {
    if (name.empty()) return;
    std::vector<std::size_t>& results = m_byName[name];
    // Results are added in rising order, so comparing with the last index is enough to keep a
    // driver named like his car from being listed twice.
    if (results.empty() || results.back() != result) results.push_back(result);
  }

  static std::optional<int64_t> FirstLapStart(const DriverResult& result) {
    for (const LapResult& lap : result.lapTimes) {
      if (lap.loggedElapsedMs) return *lap.loggedElapsedMs;
    }
    return std::nullopt;
  }

  // Of results of one name, the one whose laps began last by `timeMs`, else the first.
  std::size_t Choose(const std::vector<std::size_t>& results, std::optional<int64_t> timeMs) const {
    std::size_t chosen = results.front();
    std::optional<int64_t> chosenStart;
    for (const std::size_t result : results) {
      const std::optional<int64_t> start = FirstLapStart(m_results[result]);
      // Without a time no result passes, and the first one stays chosen.
      if (!timeMs || !start || *start > *timeMs) continue;
      // For starts at 10000 and 500000, an event at 300000 goes to the first and one at 600000 to
      // the second. On equal starts the later result wins.
      if (!chosenStart || *start >= *chosenStart) {
        chosen = result;
        chosenStart = start;
      }
    }
    return chosen;
  }

  const std::vector<DriverResult>& m_results;
  std::map<std::string, std::vector<std::size_t>, std::less<>> m_byName;
};

// A car of the stream as the session knows it.
struct SessionCar {
  std::string name;
  // Empty when the stream names a car that no result has.
  std::optional<std::size_t> result;
};

std::optional<SessionCar> ToSessionCar(const NamedCar& car, std::optional<int64_t> timeMs,
                                       const ResultNames& results, const SlotNames& slots) {
  std::string_view name = car.name;
  // The slot is asked when the report gives no name; a written name is believed over it.
  if (name.empty() && car.slot) name = slots.NameAt(*car.slot, timeMs).value_or("");
  if (name.empty()) return std::nullopt;
  const std::optional<std::size_t> result = results.Find(name, timeMs);
  // An unknown name is kept as the stream wrote it, so the event isn't lost.
  if (!result) return SessionCar{std::string(name), std::nullopt};
  return SessionCar{results[*result].name, result};
}

// The lap the result had begun last by `timeMs`, from 1. Before the first lap
// whose start is known, the lap before it (an out lap the game gives no start
// for); nullopt before lap 1 began.
std::optional<int> LapAt(const DriverResult& result, std::optional<int64_t> timeMs) {
  if (!timeMs) return std::nullopt;
  std::optional<int> lap;
  std::optional<int> firstKnown;
  for (std::size_t i = 0; i < result.lapTimes.size(); ++i) {
    const std::optional<int32_t>& start = result.lapTimes[i].loggedElapsedMs;
    if (!start) continue;
    if (!firstKnown) firstKnown = static_cast<int>(i + 1);
    if (*start <= *timeMs) lap = static_cast<int>(i + 1);
  }
  // With lap 1's start unknown and lap 2's at 100000, an event at 50000 is in lap 1. If lap 1's
  // start is known, an earlier event has no lap.
  if (!lap && firstKnown && *firstKnown > 1) lap = *firstKnown - 1;
  return lap;
}

std::vector<Incident> ContactReports(const StreamRead& stream, const ResultNames& results) {
  std::vector<Incident> reports;
  for (const ContactRead& contact : stream.contacts) {
    const std::optional<SessionCar> car =
        ToSessionCar(contact.car, contact.timeMs, results, stream.slots);
    if (!car) continue;
    Incident report;
    report.timeMs = contact.timeMs;
    report.driver = car->name;
    if (car->result) report.lap = LapAt(results[*car->result], contact.timeMs);
    if (contact.other) {
      const std::optional<SessionCar> other =
          ToSessionCar(*contact.other, contact.timeMs, results, stream.slots);
      // Drops the report when the other car can't be named, as it would otherwise pass for a
      // contact with an object.
      if (!other) continue;
      report.other = other->name;
      report.kind = IncidentKind::CarContact;
    } else {
      report.kind = IncidentKind::ObjectContact;
      if (!contact.object.empty()) report.object = contact.object;
    }
    report.strength = contact.strength;
    reports.push_back(std::move(report));
  }
  return reports;
}

SessionPenalty ToPenalty(const PenaltyRead& read, const ResultNames& results,
                         const SlotNames& slots) {
  SessionPenalty penalty{read.timeMs, std::string(), read.text};
  // The results' names are tried first, as they may contain spaces or brackets. If neither way
  // finds a car, the penalty stays with an empty driver and its full text.
  if (const std::optional<std::size_t> result = results.FindAtStart(read.text, read.timeMs)) {
    penalty.driver = results[*result].name;
  } else if (const std::optional<StreamCar> car = ReadLeadingCar(read.text)) {
    const NamedCar named{std::string(car->name), car->slot};
    if (const auto known = ToSessionCar(named, read.timeMs, results, slots)) {
      penalty.driver = known->name;
    }
  }
  return penalty;
}

}  // namespace

void SlotNames::Saw(int slot, std::optional<int64_t> timeMs, std::string_view name) {
  if (name.empty()) return;
  std::vector<Sighting>& sightings = m_sightings[slot];
  // A run of one name keeps its first sighting: Ann at 10, Ann at 15 and Bob at 20 leave two
  // entries. A name that comes back later is entered again.
  if (!sightings.empty() && sightings.back().name == name) return;
  sightings.push_back({timeMs, std::string(name)});
}

std::optional<std::string_view> SlotNames::NameAt(int slot, std::optional<int64_t> timeMs) const {
  const auto found = m_sightings.find(slot);
  if (found == m_sightings.end()) return std::nullopt;
  // Saw adds a sighting as soon as it creates a slot's list, so there is a first one. Its name
  // also answers for times before it and for an unknown time.
  const Sighting* last = &found->second.front();
  for (const Sighting& sighting : found->second) {
    if (timeMs && sighting.timeMs && *sighting.timeMs <= *timeMs) last = &sighting;
  }
  return std::string_view(last->name);
}

void SetStreamEvents(Session& session, const StreamRead& stream) {
  const ResultNames results(session);
  session.incidents = MergeIncidents(ContactReports(stream, results));
  // Cleared so that a second call replaces the penalties, as it does the incidents.
  session.penalties.clear();
  for (const PenaltyRead& penalty : stream.penalties) {
    session.penalties.push_back(ToPenalty(penalty, results, stream.slots));
  }
}

}  // namespace pitboard

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/classification.h"
#include "session/incidents.h"
#include "session/session.h"

namespace pitboard::testing {

// Sessions with the values the XML and server JSON results give beyond the
// text logs: classes and categories, sectors, pit laps, tyres, a car shared
// by two drivers, voided laps, incidents and the game's penalties. Built in
// code, the same on every run, classified as a reader leaves them.

// One car of a sample session and how it runs: its pace, where it stops.
struct SampleCar {
  std::string name;
  std::string carClass;
  std::optional<std::string> category;
  int32_t paceMs = 0;                // its usual lap
  int pitLap = 0;                    // the lap it comes in on; 0: it doesn't
  std::optional<int> retiresAfter;   // laps before it retires
  std::vector<std::string> drivers;  // two for a shared car: the second takes over after the stop
  int voidedLap = 0;                 // a lap the game voids (fast: he cut)
};

// A lap time that varies with the car and the lap, but the same on every run.
inline int32_t SampleLapMs(const SampleCar& car, int index, int lap) {
  const int32_t wobble = ((index * 7 + lap * 13) % 11) * 137 - 600;
  int32_t ms = car.paceMs + wobble + (lap == 1 ? 4200 : 0);
  if (lap == car.pitLap) ms += 6100;
  if (car.pitLap > 0 && lap == car.pitLap + 1) ms += 24800;
  if (lap == car.voidedLap) ms -= 2500;
  return ms;
}

// Three sectors that add up to the lap, each with its own ups and downs.
inline std::vector<std::optional<int32_t>> SampleSectors(int32_t lapMs, int index, int lap) {
  const int32_t first = lapMs * 31 / 100 + ((index + lap * 3) % 7) * 110 - 330;
  const int32_t second = lapMs * 41 / 100 + ((index * 3 + lap * 5) % 6) * 120 - 300;
  return {first, second, lapMs - first - second};
}

inline DriverResult SampleResult(const SampleCar& car, int index, int lapsToRun, bool race) {
  DriverResult result;
  result.slot = index;
  result.name = car.name;
  result.vehicle = car.carClass + " car " + std::to_string(index + 1);
  result.vehicleNumber = std::to_string(index + 1);
  result.team = "Team " + std::to_string(index % 4 + 1);
  result.carClass = car.carClass;
  result.category = car.category;
  if (car.pitLap > 0) result.pitStops = 1;
  for (const std::string& driver : car.drivers) result.drivers.push_back({driver, 0});
  const int laps = car.retiresAfter ? std::min(*car.retiresAfter, lapsToRun) : lapsToRun;
  int64_t total = 0;
  for (int lap = 1; lap <= laps; ++lap) {
    LapResult lapResult;
    lapResult.ms = SampleLapMs(car, index, lap);
    lapResult.sectorsMs = SampleSectors(*lapResult.ms, index, lap);
    lapResult.pit = lap == car.pitLap;
    lapResult.valid = lap != car.voidedLap;
    lapResult.compound = car.pitLap > 0 && lap > car.pitLap ? "Medium" : "Soft";
    if (!car.drivers.empty()) {
      lapResult.driver = car.drivers.size() > 1 && car.pitLap > 0 && lap > car.pitLap ? 1 : 0;
      ++result.drivers[*lapResult.driver].laps;
    }
    total += *lapResult.ms;
    result.lapTimes.push_back(lapResult);
  }
  result.laps = laps;
  if (race && car.retiresAfter) {
    result.statusAsRead = DriverStatus::Dnf;
    result.reasonAsRead = "Accident";
  } else if (race) {
    result.statusAsRead = DriverStatus::Finished;
    result.raceTimeMs = total;
  }
  if (race) result.gridAsRead = index + 1;
  return result;
}

// The laps `car` completes by when the leader takes the flag at `flagMs`: he
// takes it on the first lap he ends after that, at most `laps`.
inline int LapsToFlag(const SampleCar& car, int index, int64_t flagMs, int laps) {
  int64_t total = 0;
  for (int lap = 1; lap <= laps; ++lap) {
    total += SampleLapMs(car, index, lap);
    if (total >= flagMs) return lap;
  }
  return laps;
}

inline std::vector<SampleCar> SampleMulticlassField() {
  return {
      {"Anna Weber", "Hypercar", std::nullopt, 121000, 6, std::nullopt, {}, 0},
      {"Ana Ruiz / Ben Okafor",
       "Hypercar",
       std::nullopt,
       121400,
       7,
       std::nullopt,
       {"Ana Ruiz", "Ben Okafor"},
       0},
      {"Carla Neri", "Hypercar", std::nullopt, 121900, 6, 8, {}, 0},
      {"Dario Costa", "LMP2", std::nullopt, 126000, 6, std::nullopt, {}, 0},
      {"Eva Lind", "LMP2", std::nullopt, 126300, 7, std::nullopt, {}, 0},
      {"Felix Moreau", "LMP2", std::nullopt, 126900, 0, std::nullopt, {}, 0},
      {"Greta Holm", "LMGT3", std::nullopt, 133000, 6, std::nullopt, {}, 4},
      {"Hugo Brandt", "LMGT3", std::nullopt, 133300, 5, std::nullopt, {}, 0},
      {"Kai <K> & Berg", "LMGT3", std::nullopt, 133900, 6, 5, {}, 0},
      {"Lena Vogel", "LMGT3", std::nullopt, 134200, 7, std::nullopt, {}, 0},
  };
}

// The reports a game writes of the race's contacts, merged as the readers merge them.
inline std::vector<Incident> SampleIncidents() {
  auto report = [](int64_t ms, int lap, std::string driver, std::optional<std::string> other,
                   double strength) {
    Incident incident;
    incident.timeMs = ms;
    incident.lap = lap;
    incident.driver = std::move(driver);
    incident.other = std::move(other);
    incident.kind = incident.other ? IncidentKind::CarContact : IncidentKind::ObjectContact;
    incident.strength = strength;
    return incident;
  };
  return MergeIncidents({
      report(370500, 3, "Greta Holm", "Hugo Brandt", 312.4),
      report(371100, 3, "Hugo Brandt", "Greta Holm", 845.9),
      report(371900, 3, "Greta Holm", "Hugo Brandt", 120.0),
      report(640200, 5, "Kai <K> & Berg", std::nullopt, 1520.5),
      report(752000, 6, "Eva Lind", "Lena Vogel", 96.2),
  });
}

// A race of three classes over twelve laps of the winner's: each car stops once (but one),
// the second car is shared, a car of each of two classes retires, a lap is
// voided, three contacts are reported (one of them three times), and the game
// gives a drive-through.
inline Session SampleMulticlassRace() {
  Session race;
  race.kind = SessionKind::Race;
  race.file = "samples/multiclass_race.xml";
  race.game = "Le Mans Ultimate";
  race.track = "Spa-Francorchamps";
  race.isoDate = "2025-05-17T20:00:00";
  constexpr int RACE_LAPS = 12;
  const std::vector<SampleCar> field = SampleMulticlassField();
  int64_t flagMs = 0;
  for (int lap = 1; lap <= RACE_LAPS; ++lap) flagMs += SampleLapMs(field[0], 0, lap);
  for (std::size_t i = 0; i < field.size(); ++i) {
    const int index = static_cast<int>(i);
    race.results.push_back(
        SampleResult(field[i], index, LapsToFlag(field[i], index, flagMs, RACE_LAPS), true));
  }
  race.incidents = SampleIncidents();
  race.penalties = {{765000, "Lena Vogel", "Drive Through: speeding in the pit lane"}};
  ClassifySession(race);
  return race;
}

// A qualifying of one class whose cars carry ACC's cup categories, over four laps.
inline Session SampleCupQualifying() {
  Session qualifying;
  qualifying.kind = SessionKind::Qualifying;
  qualifying.file = "samples/cup_qualifying.json";
  qualifying.game = "Assetto Corsa Competizione";
  qualifying.track = "monza";
  qualifying.isoDate = "2025-05-17T18:00:00";
  const std::vector<SampleCar> field = {
      {"Marta Rossi", "GT3", "Pro", 107000, 0, std::nullopt, {}, 0},
      {"Nils Berg", "GT3", "Am", 109500, 0, std::nullopt, {}, 3},
      {"Olga Petrova", "GT3", "Pro", 107300, 0, std::nullopt, {}, 0},
      {"Paul Martin", "GT3", "Silver", 108200, 0, std::nullopt, {}, 0},
      {"Quinn Taylor", "GT3", "Am", 109100, 0, std::nullopt, {}, 0},
  };
  for (std::size_t i = 0; i < field.size(); ++i) {
    qualifying.results.push_back(SampleResult(field[i], static_cast<int>(i), 4, false));
  }
  ClassifySession(qualifying);
  return qualifying;
}

}  // namespace pitboard::testing

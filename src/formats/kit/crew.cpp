/*
 * Fills in a car's name, its drivers with their lap counts, and the driver index of each lap.
 * SetCrewByStints works out the names and writes each lap's index first, then calls SetCrew, which
 * counts laps by those indexes; they must therefore follow the order of the names passed. Only a
 * car without laps gets its counts from the stints, after that call.
 */
#include "formats/kit/crew.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pitboard {
namespace {

// Stints read of one car; a real car has a few dozen at most, and each lap is
// matched against all of them.
constexpr std::size_t MAX_STINTS = 500;

int StartOf(const CrewStint* stint) {
  // A stint without a start sorts last and covers no lap, but its driver still joins the crew.
  return stint->startLap.value_or(std::numeric_limits<int>::max());
}

// The named stints, by their start; those without one last.
std::vector<const CrewStint*> NamedStints(const std::vector<CrewStint>& stints) {
  // Points into `stints`, so it is valid only while that vector is unchanged.
  std::vector<const CrewStint*> named;
  for (const CrewStint& stint : stints) {
    if (!stint.driver.empty() && named.size() < MAX_STINTS) named.push_back(&stint);
  }
  // Stable, so of two stints with the same start the one given later stays later and wins the laps
  // both cover.
  std::stable_sort(named.begin(), named.end(),
                   [](const CrewStint* a, const CrewStint* b) { return StartOf(a) < StartOf(b); });
  return named;
}

bool Covers(const CrewStint& stint, int lap) {
  return stint.startLap && *stint.startLap <= lap && (!stint.endLap || *stint.endLap >= lap);
}

}  // namespace

void SetCrew(DriverResult& car, std::vector<std::string> names) {
  if (names.size() > MAX_CAR_DRIVERS) names.resize(MAX_CAR_DRIVERS);
  car.name.clear();
  for (const std::string& name : names) {
    if (!car.name.empty()) car.name.append(CREW_SEPARATOR);
    car.name.append(name);
  }
  car.drivers.clear();
  // One name leaves the list empty, so every index fails the range check below and is cleared.
  if (names.size() > 1) {
    for (std::string& name : names) car.drivers.push_back({std::move(name), 0});
  }
  for (LapResult& lap : car.lapTimes) {
    if (lap.driver && *lap.driver >= 0 &&
        static_cast<std::size_t>(*lap.driver) < car.drivers.size()) {
      ++car.drivers[static_cast<std::size_t>(*lap.driver)].laps;
    } else {
      lap.driver.reset();
    }
  }
}

void SetCrewByStints(DriverResult& car, const std::vector<CrewStint>& stints,
                     const std::vector<int>& lapNumbers) {
  const std::vector<const CrewStint*> named = NamedStints(stints);
  std::vector<std::size_t> driverOf;  // for each of `named`, its index in `names`
  std::vector<std::string> names;
  for (const CrewStint* stint : named) {
    const auto found = std::find(names.begin(), names.end(), stint->driver);
    // For a new name this is names.size(), the index it gets when appended just below: stints of
    // A, B, A give 0, 1, 0.
    driverOf.push_back(static_cast<std::size_t>(found - names.begin()));
    if (found == names.end()) names.push_back(stint->driver);
  }
  if (names.size() == 1 && car.name.empty()) car.name = names.front();
  if (names.size() < 2) return;

  for (std::size_t i = 0; i < car.lapTimes.size(); ++i) {
    std::optional<std::size_t> latest;
    // Sorted by start, the last match is the latest stint. With A from lap 1 without an end and B
    // from 5 to 8, lap 6 is B's and lap 9 A's again. A lap without a number gets no driver.
    for (std::size_t s = 0; s < named.size() && i < lapNumbers.size(); ++s) {
      if (Covers(*named[s], lapNumbers[i])) latest = s;
    }
    car.lapTimes[i].driver.reset();
    if (latest) car.lapTimes[i].driver = static_cast<int>(driverOf[*latest]);
  }
  SetCrew(car, std::move(names));
  // SetCrew has already counted the laps there are; adding the stints would count them twice.
  if (!car.lapTimes.empty()) return;
  for (std::size_t s = 0; s < named.size(); ++s) {
    const CrewStint& stint = *named[s];
    if (stint.startLap && stint.endLap && *stint.endLap >= *stint.startLap) {
      int& laps = car.drivers[driverOf[s]].laps;
      // Both ends count, so laps 1 to 3 are 3. The sum is made in 64 bits and capped, as it could
      // overflow an int.
      laps = static_cast<int>(std::min<int64_t>(
          std::numeric_limits<int>::max(), int64_t{laps} + *stint.endLap - *stint.startLap + 1));
    }
  }
}

}  // namespace pitboard

/*
 * Shares a car's laps out among the drivers its stints name. The stints are first put in order of
 * their start; that order fixes the order of the drivers, and the index of each in the list is
 * what a lap stores. A car with fewer than two drivers is left before any lap is touched.
 */
#include "formats/rfactor_xml/car_drivers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pitboard {
namespace {

// Stints read of one car; a real car has a few dozen at most, and each lap is
// matched against all of them.
constexpr std::size_t MAX_STINTS = 500;

// A stint without a start sorts as if it began at the largest int, so after the others.
int StartOf(const Stint* stint) {
  return stint->startLap.value_or(std::numeric_limits<int>::max());
}

// The named stints, by their start; those without one last.
std::vector<const Stint*> NamedStints(const std::vector<Stint>& stints) {
  std::vector<const Stint*> named;
  for (const Stint& stint : stints) {
    if (!stint.driver.empty() && named.size() < MAX_STINTS) named.push_back(&stint);
  }
  // Stable, so stints with the same start keep the file's order and the later one wins a lap both
  // cover.
  std::stable_sort(named.begin(), named.end(),
                   [](const Stint* a, const Stint* b) { return StartOf(a) < StartOf(b); });
  return named;
}

// Both ends count as driven. A stint without an end runs on, but one without a start covers no
// lap.
bool Covers(const Stint& stint, int lap) {
  return stint.startLap && *stint.startLap <= lap && (!stint.endLap || *stint.endLap >= lap);
}

}  // namespace

void SetCarDrivers(DriverResult& car, const std::vector<Stint>& stints,
                   const std::vector<int>& lapNumbers) {
  const std::vector<const Stint*> named = NamedStints(stints);
  std::vector<std::size_t> driverOf;  // for each of `named`, its index in car.drivers
  std::vector<CarDriver> drivers;
  for (const Stint* stint : named) {
    const auto found = std::find_if(drivers.begin(), drivers.end(),
                                    [&](const CarDriver& d) { return d.name == stint->driver; });
    // For a new name this is the index the push below gives it, so the order of the two matters.
    driverOf.push_back(static_cast<std::size_t>(found - drivers.begin()));
    if (found == drivers.end()) drivers.push_back({stint->driver, 0});
  }
  if (drivers.size() == 1 && car.name.empty()) car.name = drivers.front().name;
  if (drivers.size() < 2) return;

  if (car.lapTimes.empty()) {
    for (std::size_t s = 0; s < named.size(); ++s) {
      const Stint& stint = *named[s];
      // Laps 4 to 6 count as 6 - 4 + 1 = 3. The sum is made in 64 bits and capped, so extreme lap
      // numbers can't overflow an int.
      if (stint.startLap && stint.endLap && *stint.endLap >= *stint.startLap) {
        int& laps = drivers[driverOf[s]].laps;
        laps = static_cast<int>(std::min<int64_t>(
            std::numeric_limits<int>::max(), int64_t{laps} + *stint.endLap - *stint.startLap + 1));
      }
    }
  }
  for (std::size_t i = 0; i < car.lapTimes.size() && i < lapNumbers.size(); ++i) {
    std::optional<std::size_t> latest;
    for (std::size_t s = 0; s < named.size(); ++s) {
      // The stints are in order of start, so the last match is the one that started latest: with
      // stints 1-3 and 3-5, lap 3 goes to the second.
      if (Covers(*named[s], lapNumbers[i])) latest = s;
    }
    if (!latest) continue;
    car.lapTimes[i].driver = static_cast<int>(driverOf[*latest]);
    ++drivers[driverOf[*latest]].laps;
  }

  car.name.clear();
  for (const CarDriver& driver : drivers) {
    if (!car.name.empty()) car.name.append(CREW_SEPARATOR);
    car.name.append(driver.name);
  }
  car.drivers = std::move(drivers);
}

}  // namespace pitboard

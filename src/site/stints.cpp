/*
 * Folds a car's laps, in order, into stints in a single pass. For each lap StintsOf finds its
 * driver, asks StartsStint whether it breaks with the stint being built, and lets AddLap extend
 * the last stint or a fresh one.
 */
#include "site/stints.h"

namespace pitboard {
namespace {

// A missing or out-of-range number gives nullopt, which StartsStint doesn't take for a change of
// driver.
std::optional<std::string> DriverOf(const DriverResult& car, const LapResult& lap) {
  if (!lap.driver || *lap.driver < 0 || static_cast<std::size_t>(*lap.driver) >= car.drivers.size())
    return std::nullopt;
  return car.drivers[*lap.driver].name;
}

// Whether `lap` can't belong to the stint `current`: another driver, or other
// tyres on a lap that isn't the stint's last.
bool StartsStint(const Stint& current, const std::optional<std::string>& driver,
                 const LapResult& lap) {
  if (driver && current.driver && *driver != *current.driver) return true;
  return lap.compound && current.compound && *lap.compound != *current.compound && !lap.pit;
}

// Driver and tyres come from the first lap that names them, while endsInPit follows the latest
// lap.
void AddLap(Stint& stint, int number, const std::optional<std::string>& driver,
            const LapResult& lap) {
  stint.lastLap = number;
  if (!stint.driver) stint.driver = driver;
  if (!stint.compound) stint.compound = lap.compound;
  stint.endsInPit = lap.pit;
  if (lap.ms && lap.valid && (!stint.bestLapMs || *lap.ms < *stint.bestLapMs)) {
    stint.bestLapMs = lap.ms;
  }
}

}  // namespace

std::vector<Stint> StintsOf(const DriverResult& driver) {
  std::vector<Stint> stints;
  bool open = false;
  for (std::size_t i = 0; i < driver.lapTimes.size(); ++i) {
    const LapResult& lap = driver.lapTimes[i];
    const std::optional<std::string> who = DriverOf(driver, lap);
    const int number = static_cast<int>(i + 1);
    if (open && StartsStint(stints.back(), who, lap)) open = false;
    if (!open) {
      stints.push_back(Stint{number, number, std::nullopt, std::nullopt, false, std::nullopt});
      open = true;
    }
    AddLap(stints.back(), number, who, lap);
    // Closed only after AddLap, so the pit lap counts in the stint it ends.
    if (lap.pit) open = false;
  }
  return stints;
}

}  // namespace pitboard

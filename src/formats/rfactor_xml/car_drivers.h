#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace pitboard {

// One stint of a car as its <Swap> element gives it:
// <Swap startLap="1" endLap="3">Paul Schuman</Swap>.
struct Stint {
  std::optional<int> startLap;
  std::optional<int> endLap;
  std::string driver;  // empty for an empty <Swap>
};

// Gives a car that the stints name more than one driver for its drivers, in
// the order of their first stint, each with the laps he drove; each of its laps
// its driver; and the name of the car's result: the drivers' names joined by
// " / ". A lap (by its number) is driven by the driver of the stint that
// started last on or before it and hasn't ended before it. A car without lap
// records counts each stint's laps from its start and end. A car the stints
// name one driver for or none keeps its name and no drivers; with one named
// and no name of its own, it takes his.
void SetCarDrivers(DriverResult& car, const std::vector<Stint>& stints,
                   const std::vector<int>& lapNumbers);

}  // namespace pitboard

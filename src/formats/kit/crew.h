#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace pitboard {

// The crew of a car: the drivers who shared it, the laps each drove and the
// name of the car's result. Every format's reader gives its cars their crew here.

// Gives `car` the crew `names` (distinct, in the order the car's result lists
// them; the first MAX_CAR_DRIVERS): the car's name is their names joined by
// CREW_SEPARATOR. With more
// than one, car.drivers lists them, each with the laps of car.lapTimes whose
// `driver` is his index (a lap with an index out of range has no driver); with
// one or none, car.drivers is empty and no lap names a driver.
void SetCrew(DriverResult& car, std::vector<std::string> names);

// One stint of a shared car, for the formats that give the laps from and to
// which each driver drove (rFactor's <Swap startLap="1" endLap="3">Paul
// Schuman</Swap>).
struct CrewStint {
  std::optional<int> startLap;
  std::optional<int> endLap;
  std::string driver;  // empty for a stint that names nobody
};

// Gives a car that the stints name more than one driver for its crew, in the
// order of their first stint; each of its laps its driver. A lap (by its
// number in `lapNumbers`) is driven by the driver of the stint that started
// last on or before it and hasn't ended before it. A car without lap records
// counts each stint's laps from its start and end. A car the stints name one
// driver for or none keeps its name and no drivers; with one named and no name
// of its own, it takes his.
void SetCrewByStints(DriverResult& car, const std::vector<CrewStint>& stints,
                     const std::vector<int>& lapNumbers);

}  // namespace pitboard

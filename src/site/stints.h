#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace pitboard {

// A car's run of laps between two visits to the pits.
struct Stint {
  int firstLap = 0;  // from 1
  int lastLap = 0;
  std::optional<std::string> compound;  // the tyres of its laps, where the file names them
  std::optional<std::string> driver;    // who drove it, for a car the file gives drivers for
  bool endsInPit = false;               // it ends with the car coming into the pits
  std::optional<int32_t> bestLapMs;     // its fastest lap the game didn't void
};

// The stints of `driver`'s laps: a stint ends on a pit lap; a new one begins
// where the lap's driver or tyres change without one (the tyres of a pit lap
// belong to the stint it ends). None when he has no lap.
std::vector<Stint> StintsOf(const DriverResult& driver);

}  // namespace pitboard

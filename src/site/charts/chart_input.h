#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace pitboard {

// Position value for a lap whose position isn't known.
inline constexpr int UNKNOWN_POSITION = 0;

// One driver of a race as the charts draw him. Laps count from 1; lap 0 is the
// grid.
struct ChartDriver {
  std::string name;  // UTF-8
  // [0] the grid position, [k] the position at the end of lap k; UNKNOWN_POSITION
  // where it isn't known. As long as the laps he completed, plus one.
  std::vector<int> positions;
  // [k] the gap to the leader at the end of lap k, in milliseconds; [0] is unused.
  std::vector<std::optional<int64_t>> gapsMs;
  // His line ends with a retirement mark at his last lap.
  bool retired = false;
  // His place in the classification, from 1.
  int classified = 0;
};

// A race for the charts: its drivers in classification order.
struct ChartRace {
  std::vector<ChartDriver> drivers;
  // The most laps anybody completed.
  int laps = 0;
};

// What the charts draw of a race session: its drivers in classification order,
// the grid as lap 0, the position at the end of each lap, the gap to the car
// first across the line at the end of each lap (from the crossing times), a
// retirement for each DNF.
ChartRace ChartRaceOf(const Session& race);

// True when some driver has a grid position: the lap chart starts from the grid
// (lap 0), else from lap 1.
bool HasGrid(const ChartRace& race);

// True when the session's log gives a position at the end of any lap, so there
// is a lap chart to draw.
bool HasLapPositions(const Session& race);

}  // namespace pitboard

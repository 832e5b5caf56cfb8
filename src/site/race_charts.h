#pragma once

#include "session/session.h"
#include "site/chart_input.h"

namespace pitboard {

// What the charts draw of a race session: its drivers in classification order,
// the grid as lap 0, the position at the end of each lap, the gap to the car
// first across the line at the end of each lap (from the crossing times), a
// retirement for each DNF.
ChartRace ChartRaceOf(const Session& race);

// True when the session's log gives a position at the end of any lap, so there
// is a lap chart to draw.
bool HasLapPositions(const Session& race);

}  // namespace pitboard

#pragma once

#include "site/charts/chart_geometry.h"
#include "site/charts/chart_input.h"

namespace pitboard {

// The gap chart of `race`: each driver's gap to the leader at the end of every
// lap from lap 1, the leader along the top, names at the lines' ends. The scale
// reaches to the larger gaps of the field but not to one driver far behind:
// gaps past it are drawn on the bottom edge, and the description says so.
ChartGeometry ComputeGapChart(const ChartRace& race);

}  // namespace pitboard

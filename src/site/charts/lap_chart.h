#pragma once

#include "site/charts/chart_geometry.h"
#include "site/charts/chart_input.h"

namespace pitboard {

// The lap chart of `race`: a row per position, a column per lap from the grid
// (lap 0) to the last, a line per driver through his position at the end of
// each lap, a mark where a retired driver's line ends; position numbers and
// names at both ends, on the left by grid position, on the right by
// classification.
ChartGeometry ComputeLapChart(const ChartRace& race);

}  // namespace pitboard
